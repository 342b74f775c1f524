// The import dialog's window: controls at their places, shown at its fixed screen position; "Import" goes through the logic.
#include "editor/qt/import_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "editor/main/editor_form.h"
#include "editor/qt/qt_text.h"

namespace qm {

ImportWindow::ImportWindow(EditorForm& form, QWidget* parent) : QDialog(parent), form_(form) {
    setWindowTitle("Import level from classic levels file");
    setFixedSize(366, 304);
    (new QLabel("Levels:", this))->move(8, 24);
    list_ = new QListWidget(this);
    list_->setGeometry(16, 40, 169, 249);
    list_->setUniformItemSizes(true);
    // Every row is 13 pixels high, so the 249-pixel list shows about 19 rows at once.
    list_->setStyleSheet("QListWidget::item { height: 13px; }");
    auto* group = new QGroupBox(" This level ", this);
    group->setGeometry(200, 24, 161, 113);
    (new QLabel("Name", group))->move(8, 16);
    name_ = new QLineEdit(group);
    name_->setGeometry(8, 32, 145, 21);
    (new QLabel("Graphics file:", group))->move(4, 64);
    tileSet_ = new QComboBox(group);
    tileSet_->setEditable(true);
    // The name can be typed freely: with NoInsert, a typed tile-set name becomes the current text
    // but is never added to the four choices.
    tileSet_->setInsertPolicy(QComboBox::NoInsert);
    tileSet_->addItems({"computer.dxg", "forest.dxg", "kitchen.dxg", "underground.dxg"});
    tileSet_->setGeometry(8, 80, 145, 21);
    auto* import = new QPushButton("Import", this);
    import->setGeometry(280, 240, 75, 25);
    auto* cancel = new QPushButton("Cancel", this);
    cancel->setGeometry(280, 272, 75, 25);
    connect(import, &QPushButton::clicked, this, &ImportWindow::importClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void ImportWindow::run() {
    const ImportDialog& logic = form_.importDialog();
    list_->clear();
    for (const std::string& line : logic.lines) list_->addItem(fromLatin1(line));
    // The remembered line is restored only when the new list has that row. A value of -1, or a row
    // past the end of a shorter list, leaves nothing selected.
    if (logic.selectedLine >= 0 && logic.selectedLine < list_->count()) list_->setCurrentRow(logic.selectedLine);
    name_->setText(fromLatin1(logic.name));
    tileSet_->setCurrentText(fromLatin1(logic.tileSet));
    // Unlike the other dialogs, which are centred, this one opens at a fixed screen position.
    move(194, 118);
    exec();
}

void ImportWindow::keepTexts() {
    form_.importDialog().name = toLatin1(name_->text());
    form_.importDialog().tileSet = toLatin1(tileSet_->currentText());
}

// Every way of closing keeps the name and tile set. The selected line is stored only by a click on
// Import.
void ImportWindow::done(int result) {
    keepTexts();
    QDialog::done(result);
}

void ImportWindow::importClicked() {
    keepTexts();
    const QList<QListWidgetItem*> selected = list_->selectedItems();
    // The list's selected row is handed over as -1 when none is selected. This happens before
    // importDialogImport runs, because the logic reads it there. When the logic returns false, the
    // window stays open.
    form_.importDialog().selectedLine = selected.isEmpty() ? -1 : list_->row(selected.first());
    if (form_.importDialogImport()) accept();
}

}  // namespace qm
