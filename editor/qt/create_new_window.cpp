// The Create-new dialog's window: fields and buttons at their places; "Ok" goes through the dialog's logic.
#include "editor/qt/create_new_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "editor/main/editor_form.h"
#include "editor/qt/qt_text.h"
#include "editor/qt/window_placement.h"

namespace qm {

// The window's size and every control's place are fixed pixel values. Controls inside the group
// box are placed relative to the group, so the name field at (72, 28) lies at (80, 44) in the
// window.
CreateNewWindow::CreateNewWindow(EditorForm& form, QWidget* parent) : QDialog(parent), form_(form) {
    setWindowTitle("Create new");
    setFixedSize(297, 158);
    auto* group = new QGroupBox(" New levels data file ", this);
    group->setGeometry(8, 16, 281, 97);
    auto* nameLabel = new QLabel("Name:", group);
    nameLabel->move(16, 31);
    name_ = new QLineEdit(group);
    name_->setGeometry(72, 28, 193, 21);
    auto* authorLabel = new QLabel("Author:", group);
    authorLabel->move(16, 63);
    author_ = new QLineEdit(group);
    author_->setGeometry(72, 60, 193, 21);
    auto* ok = new QPushButton("Ok", this);
    ok->setGeometry(136, 128, 73, 25);
    // As the default button, "Ok" is pressed by Enter in either field.
    ok->setDefault(true);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setGeometry(216, 128, 73, 25);
    // "Ok" is not tied to accept directly: okClicked lets the form's logic refuse it and keep the
    // dialog open.
    connect(ok, &QPushButton::clicked, this, &CreateNewWindow::okClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// The fields start from the texts the form's Create-new logic holds, so whatever was typed before
// the last closing comes back, whether that closing was by Ok, Cancel or Escape.
bool CreateNewWindow::run() {
    name_->setText(fromLatin1(form_.createNewDialog().name));
    author_->setText(fromLatin1(form_.createNewDialog().author));
    centreOnScreen(*this);
    name_->setFocus();
    return exec() == QDialog::Accepted;
}

void CreateNewWindow::keepTexts() {
    form_.createNewDialog().name = toLatin1(name_->text());
    form_.createNewDialog().author = toLatin1(author_->text());
}

// accept, reject and the Escape key all end here, so keepTexts runs on every way out. After an
// accepted Ok it runs a second time with the same texts.
void CreateNewWindow::done(int result) {
    keepTexts();
    QDialog::done(result);
}

// The texts are stored before createNewOk runs, because it reads them from the form's logic. When
// it returns false, the window stays open with the texts as typed.
void CreateNewWindow::okClicked() {
    keepTexts();
    if (form_.createNewOk()) accept();
}

}  // namespace qm
