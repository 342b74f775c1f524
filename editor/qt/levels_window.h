// The levels dialog's window: the list of levels as a string grid, the properties, and the six buttons.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qm {

class EditorForm;

class LevelsWindow : public QDialog {
    Q_OBJECT

public:
    LevelsWindow(EditorForm& form, QWidget* parent);
    // Shows what the dialog's logic holds: the fields, the list and its selected row.
    void refresh();

    QTableWidget* list() const { return list_; }
    QLineEdit* nameField() const { return name_; }
    QComboBox* tileSetField() const { return tileSet_; }
    QLineEdit* widthField() const { return width_; }
    QLineEdit* heightField() const { return height_; }
    QLineEdit* infotronsField() const { return infotrons_; }
    QLineEdit* startXField() const { return startX_; }
    QLineEdit* startYField() const { return startY_; }
    QPushButton* button(const QString& caption) const;

private:
    // Puts the typed texts and the selected row into the dialog's logic.
    void collect();
    // Runs one of the logic's actions between collect and refresh.
    template <typename Action>
    void act(Action action);

    EditorForm& form_;
    QTableWidget* list_ = nullptr;
    QLineEdit* name_ = nullptr;
    QComboBox* tileSet_ = nullptr;
    QLineEdit* width_ = nullptr;
    QLineEdit* height_ = nullptr;
    QLineEdit* infotrons_ = nullptr;
    QLineEdit* startX_ = nullptr;
    QLineEdit* startY_ = nullptr;
    bool refreshing_ = false;
};

}  // namespace qm
