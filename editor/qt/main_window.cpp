// The editor's main window in Qt: builds the menu bar, the canvas and the dialogs and forwards every event.
#include "editor/qt/main_window.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QStatusBar>
#include <QLabel>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <cmath>

#include "common/file_io.h"
#include "editor/dialogs/about_picture.h"
#include "editor/main/data_files.h"
#include "editor/main/settings_file.h"
#include "editor/main/status_line.h"
#include "editor/qt/about_window.h"
#include "editor/qt/canvas_widget.h"
#include "editor/qt/create_new_window.h"
#include "editor/qt/import_window.h"
#include "editor/qt/level_check_window.h"
#include "editor/qt/overview_window.h"
#include "editor/qt/resize_window.h"
#include "editor/qt/levels_window.h"
#include "editor/qt/qt_text.h"
#include "editor/qt/window_placement.h"
#include "platform/data_package.h"

namespace qm {

namespace {

// Only Alt, Ctrl and Shift are passed on; any other modifier is dropped.
Modifiers modifiersOf(const QKeyEvent* event) {
    Modifiers m;
    m.alt = event->modifiers().testFlag(Qt::AltModifier);
    m.ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    m.shift = event->modifiers().testFlag(Qt::ShiftModifier);
    return m;
}

// Return and the keypad's Enter both become Enter. Qt reports letters as the upper-case codes A to
// Z whether or not Shift is held, and they all become Key::Letter without saying which letter it
// was; everything unlisted becomes Other.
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

// The editor's settings in the user's configuration folder: $XDG_CONFIG_HOME/Quillmoor/quillmooreditor.conf.
QString settingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Quillmoor/quillmooreditor.conf";
}

// One frame per refresh of the display the window is on (60 Hz when it does not say).
int frameIntervalMs(const QWidget& window) {
    // Before the window is shown, it may have no screen yet; the primary screen is used instead.
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    // A rate under 20 Hz is treated as unreported. For example, 0 Hz gives 60 and 1000/60 rounds
    // to 17 ms, and 144 Hz gives 7 ms. The floor of 1 keeps the interval above zero for rates over
    // 2000 Hz.
    const double rate = screen && screen->refreshRate() >= 20 ? screen->refreshRate() : 60.0;
    return std::max(1, int(std::lround(1000.0 / rate)));
}

}  // namespace

MainWindow::MainWindow() : form_(*this) {
    // Single border, system menu and minimise box: no maximise, no resizing.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(EditorForm::kAppTitle);
    // The canvas has the fixed size of the surface. Together with the fixed-size layout below,
    // this makes the window exactly as large as the canvas plus the menu bar and status line.
    canvas_ = new CanvasWidget(form_, this);
    setCentralWidget(canvas_);
    statusPlace_ = new QLabel(this);
    statusLevel_ = new QLabel(this);
    statusTile_ = new QLabel(this);
    // Stretch 1 gives the place label all spare width; the other labels keep the width of their
    // own text.
    statusBar()->addWidget(statusPlace_, 1);
    statusBar()->addWidget(statusLevel_);
    statusBar()->addWidget(statusTile_);
    // The caption is fixed: the open file and its unsaved mark are shown here.
    statusFile_ = new QLabel(this);
    statusBar()->addPermanentWidget(statusFile_);
    // The window cannot be resized, so it shows no grip.
    statusBar()->setSizeGripEnabled(false);
    // The client area is exactly the canvas, between the menu bar and the status line.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The canvas takes no focus, so keys come to this window's keyPressEvent and keyReleaseEvent.
    setFocusPolicy(Qt::StrongFocus);
    // The dialogs are made once, in this order, and live as long as the window; as its children
    // they stay above it.
    createNew_ = new CreateNewWindow(form_, this);
    levels_ = new LevelsWindow(form_, this);
    import_ = new ImportWindow(form_, this);
    check_ = new LevelCheckWindow(form_, this);
    overview_ = new OverviewWindow(form_, this);
    resize_ = new ResizeWindow(form_, this);
    // The menus come after the dialogs because the View menu connects to overview_ and the Tools
    // menu calls resize_.
    buildMenus();

    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &MainWindow::frameTick);
    // Started once. Every frame time is the number of milliseconds since the window was built.
    clock_.start();
    // Focus changes are reported as changes from the state the application starts in.
    active_ = QGuiApplication::applicationState() == Qt::ApplicationActive;
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &MainWindow::applicationStateChanged);
    // The filter is on the whole application, so input in any window, dialogs included, restarts
    // the frames.
    qApp->installEventFilter(this);
}

// The filter only watches: it returns the base result, so no event is taken away from its
// receiver.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Enter:
    case QEvent::Leave: wakeFrames(); break;
    default: break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::wakeFrames() {
    // Input that arrives while frames are ticking changes nothing here, so the frame timer is not
    // restarted by every mouse move.
    if (!framesEnabled_ || timer_.isActive()) return;
    // The first frame measures from now, so an idle spell does not scroll the view at once.
    form_.frameTimer().start(clock_.elapsed());
    // The rate is read at each wake, so a window moved to another display picks up that display's
    // rate from the next wake.
    timer_.start(frameIntervalMs(*this));
}

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu("&File");
    file->addAction("&New levels file", this, [this] { form_.newCommand(); });
    file->addAction("&Open levels file", this, [this] { form_.openCommand(); });
    QMenu* recent = file->addMenu("Open &recent");
    // The submenu is rebuilt each time it opens, from a list the form reads again, so it never
    // shows an old list.
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { fillRecentMenu(recent); });
    file->addAction("&Save", QKeySequence(Qt::CTRL | Qt::Key_S), this, [this] { form_.saveCommand(); });
    file->addAction("Save &as", this, [this] { form_.saveAsCommand(); });
    file->addAction("&Close levels file", this, [this] { form_.closeCommand(); });
    file->addSeparator();
    file->addAction("Add &level", QKeySequence(Qt::CTRL | Qt::Key_L), this, [this] { form_.addLevelCommand(); });
    file->addAction("&Delete level", this, [this] { form_.deleteLevelCommand(); });
    QMenu* import = file->addMenu("&Import level");
    import->addAction("from classic levels file", this, [this] { form_.importFromClassic(); });
    import->addAction("from other lev file", this, [this] { form_.importFromOtherLevFile(); });
    file->addSeparator();
    file->addAction("E&xit", this, [this] { form_.exitCommand(); });

    buildEditMenu();
    buildViewMenu();
    buildToolsMenu();

    QMenu* options = menuBar()->addMenu("Options");
    options->addAction("Edit levels", this, [this] { form_.editLevelsCommand(); });

    QMenu* help = menuBar()->addMenu("Help");
    help->addAction("&About...", this, [this] { form_.aboutCommand(); });
}

void MainWindow::fillRecentMenu(QMenu* menu) {
    menu->clear();
    form_.reloadRecentFiles();
    const std::vector<std::string>& paths = form_.recentFiles();
    if (paths.empty()) menu->addAction("(none)")->setEnabled(false);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // The number before the path is an accelerator: the first path gets "&1", the third "&3".
        const QString caption = QString("&%1 %2").arg(i + 1).arg(QFile::decodeName(paths[i].c_str()));
        menu->addAction(caption, this, [this, i] { form_.openRecentCommand(i); });
    }
    menu->addSeparator();
    // "Clear list" is greyed out when there is nothing to clear, and the "(none)" entry cannot be
    // clicked.
    menu->addAction("&Clear list", this, [this] { form_.clearRecentFilesCommand(); })->setEnabled(!paths.empty());
}

// The program runs under a shell that sends its standard error to a file and, when it ends,
// writes its exit status beside it; the shell and the program go on when the editor ends.
bool MainWindow::startProgram(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& errorPath, const std::string& statusPath, std::string& error) {
    // The script takes the error file and the status file as $1 and $2, and after shift 2 it runs
    // the program with its arguments from "$@". The status is written to a ".part" file and then
    // moved into place, so whoever reads the status file finds either none or a complete one.
    // Failures of that write are silenced.
    static const char* const kWatch =
        "err=$1; status=$2; shift 2\n"
        "\"$@\" 2>\"$err\"\n"
        "code=$?\n"
        "{ echo \"$code\" >\"$status.part\" && mv -f \"$status.part\" \"$status\"; } 2>/dev/null\n";
    // After "-c" and the script, "quillmooreditor" becomes the script's $0; the two paths and the
    // program follow as $1, $2 and $3.
    QStringList list{"-c", kWatch, "quillmooreditor", QFile::decodeName(errorPath.c_str()),
                     QFile::decodeName(statusPath.c_str()), QFile::decodeName(program.c_str())};
    for (const std::string& a : arguments) list << QFile::decodeName(a.c_str());
    // The folder is watched before the program starts, so that a program that ends at once is seen.
    if (!playWatcher_) {
        playWatcher_ = new QFileSystemWatcher(this);
        connect(playWatcher_, &QFileSystemWatcher::directoryChanged, this, [this] { form_.checkPlayedGames(); });
    }
    const QString folder = QFileInfo(QFile::decodeName(statusPath.c_str())).absolutePath();
    // Each folder is added only once.
    if (!playWatcher_->directories().contains(folder)) playWatcher_->addPath(folder);
    QProcess process;
    process.setProgram("/bin/sh");
    process.setArguments(list);
    // Detached, the shell outlives this QProcess object and the editor. On failure, Qt's reason is
    // handed back through error.
    if (!process.startDetached()) {
        error = process.errorString().toStdString();
        return false;
    }
    return true;
}

bool MainWindow::settingsUsable() {
    // An empty problem text means the file may be used.
    const std::string problem = settingsFileProblem(toPath(settingsPath()));
    if (problem.empty()) return true;
    // The message is built once. Later calls return false without a word, and before the window is
    // shown the message is only kept in settingsProblem_.
    if (settingsProblem_.empty()) {
        settingsProblem_ = "The editor's settings file is not used: " + problem +
                           ". The editor starts with its defaults (no recent files) and leaves the file as it is.";
        // Found after the start: said at once.
        if (isVisible()) showMessage(MessageIcon::Information, settingsProblem_, MessageButton::Ok);
    }
    return false;
}

// Kept in the editor's settings file, read only when it is a regular file of a sane size: a FIFO
// there would hang the start, a huge file slow it down.
std::vector<std::string> MainWindow::loadRecentFiles() {
    std::vector<std::string> paths;
    if (!settingsUsable()) return paths;
    QSettings settings(settingsPath(), QSettings::IniFormat);
    // A missing key gives an empty list.
    for (const QString& path : settings.value("recentFiles").toStringList()) paths.push_back(toPath(path));
    return paths;
}

void MainWindow::saveRecentFiles(const std::vector<std::string>& paths) {
    // An unusable file is left untouched. Otherwise the whole list replaces the stored value.
    if (!settingsUsable()) return;
    QStringList list;
    for (const std::string& path : paths) list << QFile::decodeName(path.c_str());
    QSettings settings(settingsPath(), QSettings::IniFormat);
    settings.setValue("recentFiles", list);
}

void MainWindow::buildEditMenu() {
    QMenu* edit = menuBar()->addMenu("&Edit");
    QAction* undo = edit->addAction("&Undo", this, [this] { form_.undoCommand(); });
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = edit->addAction("&Redo", this, [this] { form_.redoCommand(); });
    // Redo answers to both Ctrl+Shift+Z and Ctrl+Y.
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // The menu names the steps and greys out what there is none of; its shortcuts always reach
    // the editor, which does nothing when there is nothing to undo or redo.
    edit->addSeparator();
    edit->addAction("Cu&t", QKeySequence(Qt::CTRL | Qt::Key_X), this, [this] { form_.cutCommand(); });
    edit->addAction("&Copy", QKeySequence(Qt::CTRL | Qt::Key_C), this, [this] { form_.copyCommand(); });
    edit->addAction("&Paste", QKeySequence(Qt::CTRL | Qt::Key_V), this, [this] { form_.pasteCommand(); });
    edit->addAction("Select &all", QKeySequence(Qt::CTRL | Qt::Key_A), this, [this] { form_.selectAllCommand(); });
    connect(edit, &QMenu::aboutToShow, this, [this, undo, redo] {
        // The "&" put before the form's text makes its first letter the accelerator.
        undo->setText(QString::fromStdString("&" + form_.undoText()));
        undo->setEnabled(form_.canUndo());
        redo->setText(QString::fromStdString("&" + form_.redoText()));
        redo->setEnabled(form_.canRedo());
    });
    // A disabled QAction ignores its shortcut, so both actions are enabled again as soon as the
    // menu closes; the greying shows only while the menu is open.
    connect(edit, &QMenu::aboutToHide, this, [undo, redo] {
        undo->setEnabled(true);
        redo->setEnabled(true);
    });
}

void MainWindow::buildViewMenu() {
    QMenu* view = menuBar()->addMenu("&View");
    QAction* grid = view->addAction("&Grid lines");
    grid->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    grid->setCheckable(true);
    connect(grid, &QAction::toggled, this, [this](bool on) { form_.setGridLines(on); });
    QAction* overview = view->addAction("&Overview");
    overview->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    overview->setCheckable(true);
    // The picture is refreshed before adjustSize, so the window fits the current picture. Each
    // time the window opens, it is placed beside the canvas again.
    connect(overview, &QAction::toggled, this, [this](bool on) {
        if (!on) {
            overview_->hide();
            return;
        }
        overview_->picture()->refresh();
        overview_->adjustSize();
        placeBeside(*overview_, *this, canvasOnScreen());
        overview_->show();
        overview_->raise();
    });
    // Closing the overview by its own window unchecks the menu entry. The resulting toggled(false)
    // only hides a window that is already hidden.
    connect(overview_, &QDialog::finished, overview, [overview] { overview->setChecked(false); });
    view->addSeparator();
    QAction* zoomIn = view->addAction("Zoom &in", this, [this] { form_.zoomInCommand(); });
    // Ctrl+= lets Zoom in work without Shift on keyboards where "+" is a shifted "=".
    zoomIn->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    view->addAction("Zoom &out", QKeySequence(Qt::CTRL | Qt::Key_Minus), this, [this] { form_.zoomOutCommand(); });
    view->addAction("&Actual size", QKeySequence(Qt::CTRL | Qt::Key_0), this, [this] { form_.zoomResetCommand(); });
}

void MainWindow::updateStatusLine() {
    const StatusLine line = statusLine(form_.state());
    auto show = [](QLabel* label, const std::string& text) {
        const QString shown = fromMessage(text);
        // This runs every frame, so a label is set only when its text differs; that spares the
        // status bar a repaint each tick.
        if (label->text() != shown) label->setText(shown);
    };
    show(statusPlace_, line.place);
    show(statusLevel_, line.level);
    show(statusTile_, line.tile);
    show(statusFile_, line.file);
}

void MainWindow::buildToolsMenu() {
    QMenu* tools = menuBar()->addMenu("&Tools");
    // An action group is exclusive by default: checking one tool unchecks the other four.
    auto* group = new QActionGroup(this);
    struct Tool {
        AreaTool tool;
        const char* caption;
        Qt::Key key;
    };
    const Tool list[] = {{AreaTool::Pencil, "&Pencil", Qt::Key_B},
                         {AreaTool::Rectangle, "&Rectangle", Qt::Key_R},
                         {AreaTool::OutlinedRectangle, "&Outlined rectangle", Qt::Key_O},
                         {AreaTool::Fill, "&Flood fill", Qt::Key_F},
                         {AreaTool::Select, "&Select", Qt::Key_S}};
    for (const Tool& t : list) {
        // The shortcuts are single letters with no modifier. t is captured by value, so each
        // action keeps its own tool.
        QAction* action = tools->addAction(t.caption, QKeySequence(t.key), this, [this, t] { form_.setTool(t.tool); });
        action->setCheckable(true);
        // At the start only Pencil is checked.
        action->setChecked(t.tool == AreaTool::Pencil);
        group->addAction(action);
    }
    tools->addSeparator();
    tools->addAction("P&ick tile", QKeySequence(Qt::Key_I), this, [this] { form_.pickTileCommand(); });
    // The resize dialog is run here directly, not through the form.
    tools->addAction("Resi&ze level...", this, [this] { resize_->run(); });
    tools->addSeparator();
    tools->addAction("&Check level", QKeySequence(Qt::CTRL | Qt::Key_K), this, [this] { form_.checkLevelCommand(); });
    tools->addAction("Play this &level", QKeySequence(Qt::Key_F5), this, [this] { form_.playLevelCommand(); });
}

void MainWindow::centreOnScreen() {
    qm::centreOnScreen(*this);
}

void MainWindow::setCaption(const std::string& caption) {
    setWindowTitle(QString::fromStdString(caption));
}

void MainWindow::closeWindow() {
    // The form has already decided to close, so closeEvent must not ask queryClose again.
    closeApproved_ = true;
    close();
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Once a close is approved it stays approved, so a second closeEvent goes through without
    // asking again.
    if (closeApproved_ || form_.queryClose()) {
        closeApproved_ = true;
        event->accept();
    } else {
        event->ignore();
    }
}

void MainWindow::showMessage(MessageIcon icon, const std::string& text, MessageButton button) {
    const bool error = icon == MessageIcon::Error;
    QMessageBox box(error ? QMessageBox::Critical : QMessageBox::Information, error ? "Error" : "Information",
                    fromMessage(text), button == MessageButton::Ok ? QMessageBox::Ok : QMessageBox::Cancel,
                    QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this);
    box.exec();
}

SaveChoice MainWindow::askToSaveChanges(const std::string& question) {
    QMessageBox box(QMessageBox::Warning, EditorForm::kAppTitle, fromMessage(question),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    // Save is the default button. Escape, or closing the box, falls to the default branch and
    // means Cancel.
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save: return SaveChoice::Save;
    case QMessageBox::Discard: return SaveChoice::Discard;
    default: return SaveChoice::Cancel;
    }
}

std::optional<std::string> MainWindow::runFileDialog(const FileDialogRequest& request, bool save) {
    QFileDialog dialog(this, QString::fromStdString(request.title));
    dialog.setNameFilter(qtFileFilter(request.filter));
    // The ";;"-separated filter text is split into one entry per file type.
    dialog.setNameFilters(qtFileFilter(request.filter).split(";;"));
    dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
    // Not read-only, so the dialog may create folders and rename or delete files.
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (!request.fileName.empty()) dialog.selectFile(QFile::decodeName(request.fileName.c_str()));
    // Cancel, or a dialog that returns no file, gives nullopt; only the first selected file is
    // used.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return toPath(dialog.selectedFiles().first());
}

std::optional<std::string> MainWindow::chooseFileToOpen(const FileDialogRequest& request) {
    return runFileDialog(request, false);
}

std::optional<std::string> MainWindow::chooseFileToSave(const FileDialogRequest& request) {
    return runFileDialog(request, true);
}

void MainWindow::setTimerRunning(bool running) {
    // While disabled, input no longer wakes the frames. The status line is brought up to date once
    // when the ticking stops.
    framesEnabled_ = running;
    if (running) {
        wakeFrames();
    } else {
        timer_.stop();
        updateStatusLine();
    }
}

void MainWindow::canvasChanged() {
    canvas_->update();
    updateStatusLine();
}

void MainWindow::setCanvasPointerHidden(bool hidden) {
    // The system pointer is hidden over the canvas only; the menu bar and the dialogs keep it.
    if (hidden)
        canvas_->setCursor(Qt::BlankCursor);
    else
        canvas_->unsetCursor();
}

bool MainWindow::showCreateNewDialog() {
    return createNew_->run();
}

void MainWindow::showLevelsDialog(bool modal) {
    // The fields are filled from the logic before the window shows. The dialog is centred and
    // gives its focus to the name field each time it opens.
    levels_->refresh();
    qm::centreOnScreen(*levels_);
    levels_->nameField()->setFocus();
    // exec blocks until the dialog closes; show returns at once and leaves the dialog open beside
    // the editor.
    if (modal) {
        levels_->exec();
    } else {
        levels_->show();
        levels_->raise();
        levels_->activateWindow();
    }
}

void MainWindow::hideLevelsDialog() {
    // Only a modeless levels window is closed from here; a modal one closes through its own
    // buttons.
    if (levels_->isVisible() && !levels_->isModal()) levels_->reject();
}

void MainWindow::levelsChanged() {
    if (!levels_->isVisible()) return;
    // The logic's show() runs first, and refresh then reads what it left.
    form_.levelsDialog().show();
    levels_->refresh();
}

void MainWindow::showImportDialog() {
    import_->run();
}

void MainWindow::showAboutBox() {
    // The stock tile set is read from disk each time the box opens.
    DataPackage tiles;
    std::string error;
    const std::string path = findDataFile(form_.programFolder(), "computer.dxg");
    // Without the stock tile set the picture is the bare panel.
    if (path.empty() || !loadDataPackage(path, tiles, error)) tiles = DataPackage();
    AboutWindow about(aboutPicture(tiles.pictures), this);
    qm::centreOnScreen(about);
    about.exec();
}

void MainWindow::showLevelCheck(const std::string& heading, const std::vector<std::string>& lines) {
    // This is read before showReport, because showReport shows the window.
    const bool shown = check_->isVisible();
    check_->showReport(heading, lines);
    // Beside the canvas, where it covers none of the cells its warnings point at; left where the
    // builder moved it while it stays open.
    if (!shown) {
        check_->adjustSize();
        placeBeside(*check_, *this, canvasOnScreen());
    }
}

QRect MainWindow::canvasOnScreen() const {
    return QRect(canvas_->mapToGlobal(QPoint(0, 0)), canvas_->size());
}

QRect MainWindow::selectedCellOnScreen() const {
    const EditorState& state = form_.state();
    // An empty rectangle means no selection, or a selection on a level other than the current one.
    // The level check tests for that and then leaves its window where it is.
    if (!state.selection || state.selection->level != state.currentLevel) return {};
    // Only the selection's first row and first column are used, so the rectangle covers a single
    // cell.
    const PixelRect cell = cellRect(state.canvas, state.selection->area.firstRow, state.selection->area.firstColumn);
    return QRect(canvas_->mapToGlobal(QPoint(cell.x, cell.y)), QSize(cell.w, cell.h));
}

// A frame: the canvas is repainted only when the form drew something new; after a frame that
// changed nothing the ticking stops until the next input.
void MainWindow::frameTick() {
    // frameTimer turns the milliseconds elapsed since the clock started into the step that
    // timerTick advances; timerTick reports whether the frame changed anything.
    const bool changed = form_.timerTick(form_.frameTimer().tick(clock_.elapsed()));
    updateStatusLine();
    if (!changed) {
        // Stopped here, the ticking starts again through wakeFrames at the next input.
        timer_.stop();
        return;
    }
    canvas_->update();
    // The overview is refreshed only while it is shown.
    if (overview_->isVisible()) overview_->picture()->refresh();
}

void MainWindow::applicationStateChanged(Qt::ApplicationState state) {
    // All non-active states count as one, so only a change between active and not active reaches
    // the form. Moving from inactive to hidden, for example, is ignored.
    const bool active = state == Qt::ApplicationActive;
    if (active == active_) return;
    active_ = active;
    if (active) form_.timerActivate();
    else form_.timerDeactivate();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    form_.keyDown(keyOf(event), modifiersOf(event));
}

void MainWindow::keyReleaseEvent(QKeyEvent* event) {
    // Auto-repeated releases are ignored, so a held key gives a single keyUp when it is really let
    // go.
    if (!event->isAutoRepeat()) form_.keyUp(keyOf(event));
}

}  // namespace qm
