// The resize dialog: two sizes and a 3 x 3 grid of anchor buttons, turned into one call of the editor.
#include "editor/qt/resize_window.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/main/editor_form.h"

namespace qm {

ResizeWindow::ResizeWindow(EditorForm& form, QWidget* parent) : QDialog(parent), form_(form) {
    setWindowTitle("Resize level");
    width_ = new QSpinBox(this);
    height_ = new QSpinBox(this);
    // A level side can be no smaller than 1 and no larger than kEditorGridSide.
    for (QSpinBox* field : {width_, height_}) field->setRange(1, kEditorGridSide);
    auto* sizes = new QFormLayout;
    sizes->addRow("Width:", width_);
    sizes->addRow("Height:", height_);
    // The arrows say which way the level grows from the cells kept.
    static const char* const kArrows[9] = {"\u2196", "\u2191", "\u2197", "\u2190", "\u25cf",
                                           "\u2192", "\u2199", "\u2193", "\u2198"};
    // Button i sits in row i / 3 and column i % 3, so ids run row by row from the top left. The
    // group is exclusive, so only one anchor is checked at a time.
    anchors_ = new QButtonGroup(this);
    auto* grid = new QGridLayout;
    for (int i = 0; i < 9; ++i) {
        auto* button = new QToolButton(this);
        button->setText(QString::fromUtf8(kArrows[i]));
        button->setCheckable(true);
        button->setFixedSize(32, 32);
        anchors_->addButton(button, i);
        grid->addWidget(button, i / 3, i % 3);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sizes);
    layout->addWidget(new QLabel("Keep the cells at:", this));
    layout->addLayout(grid);
    layout->addWidget(buttons);
}

void ResizeWindow::run() {
    const EditorState& state = form_.state();
    // Without an open file and a current level, the dialog is not shown at all.
    if (!state.fileOpen || !state.hasCurrentLevel()) return;
    const EditorLevel& level = state.store.level(state.currentLevel);
    width_->setValue(level.width);
    height_->setValue(level.height);
    // Each run starts again at the top left anchor, whatever was chosen the last time.
    anchors_->button(0)->setChecked(true);
    if (exec() != QDialog::Accepted) return;
    // checkedId() is -1 when no button is checked, which falls back to 0, the top left. Example:
    // id 5 gives ResizeAnchor{5 % 3, 5 / 3} = {2, 1}, the right button of the middle row.
    const int anchor = std::max(0, anchors_->checkedId());
    form_.resizeLevelCommand(width_->value(), height_->value(), ResizeAnchor{anchor % 3, anchor / 3});
}

}  // namespace qm
