// The editor's main window in Qt: builds the menu bar and the canvas and forwards every event.
#include "editor/qt/main_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>

#include "editor/qt/canvas_widget.h"

namespace qm {

namespace {

// The frame timer ticks as often as the program is idle would keep a core busy for nothing;
// the canvas moves by elapsed time, so a tick every few milliseconds looks the same.
constexpr int kFrameIntervalMs = 10;

Modifiers modifiersOf(const QKeyEvent* event) {
    Modifiers m;
    m.alt = event->modifiers().testFlag(Qt::AltModifier);
    m.ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    m.shift = event->modifiers().testFlag(Qt::ShiftModifier);
    return m;
}

Key keyOf(const QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape: return Key::Escape;
    case Qt::Key_Return: case Qt::Key_Enter: return Key::Enter;
    case Qt::Key_Space: return Key::Space;
    case Qt::Key_Backspace: return Key::Backspace;
    case Qt::Key_Tab: return Key::Tab;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Down: return Key::Down;
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_PageUp: return Key::PageUp;
    case Qt::Key_PageDown: return Key::PageDown;
    case Qt::Key_F1: return Key::F1;
    case Qt::Key_F2: return Key::F2;
    default: break;
    }
    if (event->key() >= Qt::Key_A && event->key() <= Qt::Key_Z) return Key::Letter;
    return Key::Other;
}

}  // namespace

MainWindow::MainWindow() : form_(*this) {
    // Single border, system menu and minimise box: no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(EditorForm::kAppTitle);
    canvas_ = new CanvasWidget(form_.surface(), this);
    setCentralWidget(canvas_);
    buildMenus();
    // The client area is exactly the canvas below the menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setFocusPolicy(Qt::StrongFocus);

    timer_.setInterval(kFrameIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &MainWindow::frameTick);
    clock_.start();
    // Focus changes are reported as changes from the state the application starts in.
    active_ = QGuiApplication::applicationState() == Qt::ApplicationActive;
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &MainWindow::applicationStateChanged);
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->addAction("&New levels file", this, &MainWindow::newLevelsFile);
    file->addAction("&Open levels file", this, &MainWindow::openLevelsFile);
    file->addAction("&Save", QKeySequence(Qt::CTRL | Qt::Key_S), this, &MainWindow::save);
    file->addAction("Save &as", this, &MainWindow::saveAs);
    file->addAction("&Close levels file", this, &MainWindow::closeLevelsFile);
    file->addSeparator();
    file->addAction("Add &level", QKeySequence(Qt::CTRL | Qt::Key_L), this, &MainWindow::addLevel);
    file->addAction("&Delete level", this, &MainWindow::deleteLevel);
    QMenu* import = file->addMenu("&Import level");
    import->addAction("from SupaPlex levels file", this, &MainWindow::importFromSupaplex);
    import->addAction("from other lev file", this, &MainWindow::importFromOtherLevFile);
    file->addSeparator();
    file->addAction("E&xit", this, &MainWindow::exitProgram);

    QMenu* options = menuBar()->addMenu("Options");
    options->addAction("Edit levels", this, &MainWindow::editLevels);

    QMenu* help = menuBar()->addMenu("Help");
    help->addAction("&About...", this, &MainWindow::about);
}

void MainWindow::centreOnScreen() {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
}

void MainWindow::setCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

void MainWindow::closeWindow() {
    close();
}

void MainWindow::showMessage(MessageIcon icon, const std::string& text, MessageButton button) {
    const bool error = icon == MessageIcon::Error;
    QMessageBox box(error ? QMessageBox::Critical : QMessageBox::Information, error ? "Error" : "Information",
                    QString::fromStdString(text),
                    button == MessageButton::Ok ? QMessageBox::Ok : QMessageBox::Cancel, this);
    box.exec();
}

void MainWindow::setTimerRunning(bool running) {
    if (running) {
        form_.frameTimer().start(clock_.elapsed());
        timer_.start();
    } else {
        timer_.stop();
    }
}

void MainWindow::frameTick() {
    form_.timerTick(form_.frameTimer().tick(clock_.elapsed()));
    canvas_->update();
}

void MainWindow::applicationStateChanged(Qt::ApplicationState state) {
    const bool active = state == Qt::ApplicationActive;
    if (active == active_) return;
    active_ = active;
    if (active) form_.timerActivate();
    else form_.timerDeactivate();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    form_.keyDown(keyOf(event), modifiersOf(event));
}

// The levels-file commands, the dialogs and the import arrive with the editor's own work.
void MainWindow::newLevelsFile() {}
void MainWindow::openLevelsFile() {}
void MainWindow::save() {}
void MainWindow::saveAs() {}
void MainWindow::closeLevelsFile() {}
void MainWindow::addLevel() {}
void MainWindow::deleteLevel() {}
void MainWindow::importFromSupaplex() {}
void MainWindow::editLevels() {}
void MainWindow::about() {}

void MainWindow::importFromOtherLevFile() {
    form_.importFromOtherLevFile();
}

void MainWindow::exitProgram() {
    form_.exitCommand();
}

}  // namespace qm
