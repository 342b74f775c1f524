// The level check's window: the check's heading and its warnings; a click on one shows its cell on the canvas.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QListWidget;

namespace qm {

class EditorForm;

class LevelCheckWindow : public QDialog {
    Q_OBJECT

public:
    LevelCheckWindow(EditorForm& form, QWidget* parent);
    // Shows the window beside the main window with a new heading and warnings.
    void showReport(const std::string& heading, const std::vector<std::string>& lines);

    QLabel* heading() const { return heading_; }
    QListWidget* list() const { return list_; }

private:
    EditorForm& form_;
    QLabel* heading_ = nullptr;
    QListWidget* list_ = nullptr;
};

}  // namespace qm
