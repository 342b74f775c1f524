// The level check's window: a heading, the list of warnings and a Close button, laid out by Qt.
#include "editor/qt/level_check_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "editor/main/editor_form.h"
#include "editor/qt/main_window.h"
#include "editor/qt/qt_text.h"
#include "editor/qt/window_placement.h"

namespace qm {

LevelCheckWindow::LevelCheckWindow(EditorForm& form, QWidget* parent) : QDialog(parent), form_(form) {
    setWindowTitle("Level check");
    setModal(false);
    heading_ = new QLabel(this);
    heading_->setWordWrap(true);
    list_ = new QListWidget(this);
    list_->setWordWrap(true);
    list_->setMinimumSize(560, 200);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading_);
    layout->addWidget(list_);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The builder looks at the cell while the window stays open beside the canvas.
    connect(list_, &QListWidget::currentRowChanged, this, [this, parent](int row) {
        if (row < 0) return;
        form_.showWarning(row);
        // The cell shown must not lie under this window: it steps aside.
        auto* main = qobject_cast<MainWindow*>(parent);
        if (!main) return;
        const QRect cell = main->selectedCellOnScreen();
        if (!cell.isEmpty() && frameGeometry().intersects(cell)) placeBeside(*this, *main, cell);
    });
}

void LevelCheckWindow::showReport(const std::string& heading, const std::vector<std::string>& lines) {
    heading_->setText(fromMessage(heading));
    list_->blockSignals(true);
    list_->clear();
    for (const std::string& line : lines) list_->addItem(fromMessage(line));
    list_->setCurrentRow(-1);
    list_->blockSignals(false);
    show();
    raise();
}

}  // namespace qm
