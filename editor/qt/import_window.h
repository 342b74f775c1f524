// The import dialog's window: the source file's levels in a list box, the new level's name and tile set.
#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QListWidget;

namespace qm {

class EditorForm;

class ImportWindow : public QDialog {
    Q_OBJECT

public:
    ImportWindow(EditorForm& form, QWidget* parent);
    // Shows the logic's lines and fields and runs the dialog.
    void run();

    QListWidget* list() const { return list_; }
    QLineEdit* nameField() const { return name_; }
    QComboBox* tileSetField() const { return tileSet_; }

protected:
    // However it closes, the two fields keep their texts for the next time.
    void done(int result) override;

private:
    void keepTexts();
    void importClicked();

    EditorForm& form_;
    QListWidget* list_ = nullptr;
    QLineEdit* name_ = nullptr;
    QComboBox* tileSet_ = nullptr;
};

}  // namespace qm
