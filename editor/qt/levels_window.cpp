// The levels dialog's window: controls at their places, each button's click handed to the dialog's logic.
#include "editor/qt/levels_window.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "editor/main/editor_form.h"
#include "editor/qt/qt_text.h"
#include "editor/qt/text_fit.h"

namespace qm {

namespace {

// The new edit is a child of parent, so Qt deletes it with the window.
QLineEdit* field(QWidget* parent, int x, int y, int w, int h) {
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(x, y, w, h);
    return edit;
}

// Only the top-left corner is given, so the label's size follows from its text and font;
// keepClearOf works from that size further down.
QLabel* label(QWidget* parent, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->move(x, y);
    return l;
}

}  // namespace

LevelsWindow::LevelsWindow(EditorForm& form, QWidget* parent) : QDialog(parent), form_(form) {
    setWindowTitle("Levels");
    setFixedSize(445, 295);
    label(this, "Levels in this levels file:", 8, 16);

    // Starts with no rows and two columns: the level's number and its name. refresh fills the
    // rows.
    list_ = new QTableWidget(0, 2, this);
    list_->setGeometry(8, 32, 209, 225);
    list_->horizontalHeader()->hide();
    list_->verticalHeader()->hide();
    list_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows are a fixed 18 pixels high and cannot be dragged to another height.
    list_->verticalHeader()->setDefaultSectionSize(18);
    list_->setColumnWidth(0, 27);
    // The two columns take 27 + 170 = 197 of the table's 209 pixels. The rest is left for the
    // frame and for the vertical scroll bar, which is always shown.
    list_->setColumnWidth(1, 170);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells cannot be edited in place; a level's name is changed through the properties fields.
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* group = new QGroupBox(" Properties ", this);
    group->setGeometry(224, 24, 217, 233);
    QLabel* nameLabel = label(group, "Level name:", 8, 19);
    name_ = field(group, 80, 16, 121, 21);
    QLabel* tileSetLabel = label(group, "Graphics file:", 8, 47);
    tileSet_ = new QComboBox(group);
    tileSet_->setEditable(true);
    tileSet_->setInsertPolicy(QComboBox::NoInsert);
    tileSet_->addItems({"computer.dxg", "forest.dxg", "underground.dxg", "kitchen.dxg"});
    tileSet_->setGeometry(88, 44, 113, 21);
    QLabel* widthLabel = label(group, "Width:", 8, 87);
    width_ = field(group, 56, 84, 49, 21);
    QLabel* heightLabel = label(group, "Height:", 112, 87);
    height_ = field(group, 160, 84, 41, 21);
    QLabel* infotronsLabel = label(group, "Number of infotrons:", 8, 119);
    infotrons_ = field(group, 136, 116, 65, 21);
    label(group, "Eddie start position:", 8, 152);
    QLabel* xLabel = label(group, "X:", 24, 175);
    startX_ = field(group, 48, 172, 41, 21);
    QLabel* yLabel = label(group, "Y:", 136, 175);
    startY_ = field(group, 160, 172, 41, 21);
    // In a font wider than the layout was drawn for, a field gives way to its label.
    const std::pair<QLabel*, QWidget*> labelled[] = {{nameLabel, name_},     {tileSetLabel, tileSet_},
                                                     {widthLabel, width_},   {heightLabel, height_},
                                                     {infotronsLabel, infotrons_}, {xLabel, startX_},
                                                     {yLabel, startY_}};
    for (const auto& [l, f] : labelled) keepClearOf(*l, *f);

    struct Button {
        const char* caption;
        QWidget* parent;
        int x, y;
    };
    const Button buttons[] = {{"Save it", this, 360, 224}, {"Move Up", this, 8, 264},  {"Move Down", this, 80, 264},
                              {"Delete", this, 152, 264},  {"Edit", this, 304, 264},   {"Cancel", this, 376, 263}};
    for (const Button& b : buttons) {
        auto* button = new QPushButton(b.caption, b.parent);
        button->setGeometry(b.x, b.y, 65, 25);
        // A click does not take the focus, so leaving the tile-set field by a click on Cancel
        // does not first warn about the file.
        button->setFocusPolicy(Qt::TabFocus);
        // None of the buttons becomes the dialog's default, so Enter in a field presses no button.
        button->setAutoDefault(false);
    }
    // "Save it" sits inside the properties group on the form; it is raised over the group here.
    button("Save it")->raise();
    // Each caption is shown whole: a button wider than planned pushes its row along, and the
    // window widens when the two rows at its foot would meet.
    constexpr int kGap = 7;
    // Each row is laid from one edge by layRowFromRight or layRowFromLeft. The left row returns
    // where it ends and the right row where it starts, and those two values feed the check below.
    layRowFromRight({button("Save it")}, 425, kGap);
    const int leftRowEnd = layRowFromLeft({button("Move Up"), button("Move Down"), button("Delete")}, 8, kGap);
    int rightRowStart = layRowFromRight({button("Edit"), button("Cancel")}, width() - 4, kGap);
    // The rows must stay two gaps (14 pixels) apart. For example, if the left row ends at 226 and
    // the right row starts at 230, then 230 < 240, so the window widens by 10 pixels and the right
    // row is laid again from the new right edge, starting exactly at 240.
    if (rightRowStart < leftRowEnd + 2 * kGap) {
        setFixedSize(width() + leftRowEnd + 2 * kGap - rightRowStart, height());
        layRowFromRight({button("Edit"), button("Cancel")}, width() - 4, kGap);
    }

    LevelsDialog& logic = form_.levelsDialog();
    // Each action runs inside act, so the logic sees the fields as they are typed and the window
    // then shows what the action left.
    connect(button("Save it"), &QPushButton::clicked, this, [this, &logic] { act([&] { logic.saveIt(); }); });
    connect(button("Move Up"), &QPushButton::clicked, this, [this, &logic] { act([&] { logic.moveUp(); }); });
    connect(button("Move Down"), &QPushButton::clicked, this, [this, &logic] { act([&] { logic.moveDown(); }); });
    connect(button("Delete"), &QPushButton::clicked, this, [this, &logic] { act([&] { logic.deleteLevel(); }); });
    // The Edit result decides whether the window closes. act has already refreshed the window by
    // the time accept runs.
    connect(button("Edit"), &QPushButton::clicked, this, [this, &logic] {
        bool close = false;
        act([&] { close = form_.levelsDialogEdit(); });
        if (close) accept();
    });
    connect(button("Cancel"), &QPushButton::clicked, this, &QDialog::reject);
    // A click that arrives while refresh is rebuilding the table is ignored, so the logic is never
    // asked about a row that is being replaced.
    connect(list_, &QTableWidget::cellClicked, this, [this, &logic](int row, int) {
        if (!refreshing_) act([&] { logic.clickList(row); });
    });
    // editingFinished fires when Enter is pressed or the field loses focus, and that can also
    // happen while the window hides or while refresh sets the text. The guard lets only a real
    // leaving of the field reach the logic, and collect runs first so the logic checks the name as
    // typed.
    connect(tileSet_->lineEdit(), &QLineEdit::editingFinished, this, [this, &logic] {
        if (!isVisible() || refreshing_) return;
        collect();
        logic.leaveTileSetField();
    });
}

// Searches all of the window's push buttons for an exact caption match and returns the first one
// found, or null if none matches. It is used both for wiring and by callers from outside.
QPushButton* LevelsWindow::button(const QString& caption) const {
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b->text() == caption) return b;
    return nullptr;
}

void LevelsWindow::collect() {
    LevelFields& f = form_.levelsDialog().fields;
    f.name = toLatin1(name_->text());
    f.tileSet = toLatin1(tileSet_->currentText());
    f.width = toLatin1(width_->text());
    f.height = toLatin1(height_->text());
    f.infotrons = toLatin1(infotrons_->text());
    f.startX = toLatin1(startX_->text());
    f.startY = toLatin1(startY_->text());
    // With single selection there is at most one range, and its top row is the selected row. No
    // range means -1.
    const QList<QTableWidgetSelectionRange> ranges = list_->selectedRanges();
    form_.levelsDialog().selectedRow = ranges.isEmpty() ? -1 : ranges.first().topRow();
}

// The order matters. Without collect, the action would work on the field texts from the last
// refresh. Without refresh, the window would go on showing the list as it was before the action.
template <typename Action>
void LevelsWindow::act(Action action) {
    collect();
    action();
    refresh();
}

void LevelsWindow::refresh() {
    // While this is set, the signals fired by setting texts and items are ignored by the handlers
    // connected in the constructor.
    refreshing_ = true;
    const LevelsDialog& logic = form_.levelsDialog();
    const LevelFields& f = logic.fields;
    name_->setText(fromLatin1(f.name));
    tileSet_->setCurrentText(fromLatin1(f.tileSet));
    width_->setText(fromLatin1(f.width));
    height_->setText(fromLatin1(f.height));
    infotrons_->setText(fromLatin1(f.infotrons));
    startX_->setText(fromLatin1(f.startX));
    startY_->setText(fromLatin1(f.startY));
    // setRowCount drops surplus rows or adds empty ones; setItem then replaces each cell's item,
    // and the table deletes the old item.
    list_->setRowCount(int(logic.rows.size()));
    for (int i = 0; i < int(logic.rows.size()); ++i) {
        list_->setItem(i, 0, new QTableWidgetItem(fromLatin1(logic.rows[std::size_t(i)].number)));
        list_->setItem(i, 1, new QTableWidgetItem(fromLatin1(logic.rows[std::size_t(i)].name)));
    }
    // The selection is rebuilt from the logic alone. An out-of-range selectedRow leaves no row
    // selected.
    list_->clearSelection();
    if (logic.selectedRow >= 0 && logic.selectedRow < list_->rowCount()) {
        list_->selectRow(logic.selectedRow);
        // After Move Up or Move Down the selected row may be outside the visible part, so the
        // table scrolls to it.
        list_->scrollToItem(list_->item(logic.selectedRow, 0));
    }
    refreshing_ = false;
}

}  // namespace qm
