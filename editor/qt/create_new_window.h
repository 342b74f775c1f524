// The Create-new dialog's window: two fields and two buttons, laid out as the editor has always had it.
#pragma once

#include <QDialog>

class QLineEdit;

namespace qm {

class EditorForm;

class CreateNewWindow : public QDialog {
    Q_OBJECT

public:
    CreateNewWindow(EditorForm& form, QWidget* parent);
    // Shows the texts typed the time before and runs the dialog; true when closed with "Ok".
    bool run();

    QLineEdit* nameField() const { return name_; }
    QLineEdit* authorField() const { return author_; }

protected:
    // However it closes, the texts are kept for the next time.
    void done(int result) override;

private:
    void keepTexts();
    void okClicked();

    EditorForm& form_;
    QLineEdit* name_ = nullptr;
    QLineEdit* author_ = nullptr;
};

}  // namespace qm
