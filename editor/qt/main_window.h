// The editor's main window in Qt: menus, keys, focus, timer, dialogs and message boxes turned into EditorForm calls.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>

#include "editor/main/editor_form.h"
#include "editor/main/editor_services.h"

class QFileSystemWatcher;
class QLabel;

namespace qm {

class AboutWindow;
class CanvasWidget;
class CreateNewWindow;
class ImportWindow;
class LevelCheckWindow;
class OverviewWindow;
class ResizeWindow;
class LevelsWindow;

class MainWindow : public QMainWindow, public EditorServices {
    Q_OBJECT

public:
    MainWindow();

    EditorForm& form() { return form_; }
    // Puts the window in the middle of the screen it is on.
    void centreOnScreen();
    CanvasWidget* canvas() const { return canvas_; }
    QLabel* statusPlace() const { return statusPlace_; }
    QLabel* statusLevel() const { return statusLevel_; }
    QLabel* statusTile() const { return statusTile_; }
    QLabel* statusFile() const { return statusFile_; }
    LevelsWindow* levelsWindow() const { return levels_; }
    CreateNewWindow* createNewWindow() const { return createNew_; }
    ImportWindow* importWindow() const { return import_; }
    LevelCheckWindow* levelCheckWindow() const { return check_; }
    OverviewWindow* overviewWindow() const { return overview_; }
    ResizeWindow* resizeWindow() const { return resize_; }
    // Frames are ticking: something may still change on the canvas (after input, or while the
    // view scrolls). An idle editor ticks no frames.
    bool framesTicking() const { return timer_.isActive(); }
    // The canvas, and the first cell selected on it, in the screen's coordinates.
    QRect canvasOnScreen() const;
    QRect selectedCellOnScreen() const;
    // Why the editor's settings file was not used, for a box once the window shows; "" when it was.
    const std::string& settingsProblem() const { return settingsProblem_; }

    // EditorServices
    void setCaption(const std::string& caption) override;
    void closeWindow() override;
    void showMessage(MessageIcon icon, const std::string& text, MessageButton button) override;
    void setTimerRunning(bool running) override;
    void setCanvasPointerHidden(bool hidden) override;
    void canvasChanged() override;
    std::optional<std::string> chooseFileToOpen(const FileDialogRequest& request) override;
    std::optional<std::string> chooseFileToSave(const FileDialogRequest& request) override;
    SaveChoice askToSaveChanges(const std::string& question) override;
    bool showCreateNewDialog() override;
    void showLevelsDialog(bool modal) override;
    void hideLevelsDialog() override;
    void levelsChanged() override;
    void showImportDialog() override;
    void showAboutBox() override;
    void showLevelCheck(const std::string& heading, const std::vector<std::string>& lines) override;
    bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& errorPath, const std::string& statusPath, std::string& error) override;
    std::vector<std::string> loadRecentFiles() override;
    void saveRecentFiles(const std::vector<std::string>& paths) override;

protected:
    // Any input to the application may change what the canvas shows: frames tick again.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private slots:
    void frameTick();
    void applicationStateChanged(Qt::ApplicationState state);

private:
    void buildMenus();
    void buildEditMenu();
    void buildToolsMenu();
    void buildViewMenu();
    // The "Open recent" submenu, made afresh each time it opens.
    void fillRecentMenu(QMenu* menu);
    // The status line shows where the pointer is, the level and the tile.
    void updateStatusLine();
    std::optional<std::string> runFileDialog(const FileDialogRequest& request, bool save);
    // True when the settings file may be read and written; otherwise notes why not.
    bool settingsUsable();
    // Starts ticking frames while the form's frame timer runs, timing from now.
    void wakeFrames();

    EditorForm form_;
    CanvasWidget* canvas_ = nullptr;
    CreateNewWindow* createNew_ = nullptr;
    LevelsWindow* levels_ = nullptr;
    ImportWindow* import_ = nullptr;
    LevelCheckWindow* check_ = nullptr;
    OverviewWindow* overview_ = nullptr;
    ResizeWindow* resize_ = nullptr;
    QLabel* statusPlace_ = nullptr;
    QLabel* statusLevel_ = nullptr;
    QLabel* statusTile_ = nullptr;
    QLabel* statusFile_ = nullptr;
    QFileSystemWatcher* playWatcher_ = nullptr;  // the folders the games write their ends into
    QTimer timer_;
    QElapsedTimer clock_;
    bool active_ = true;
    bool framesEnabled_ = false;  // the form's frame timer runs (a level is on the canvas)
    bool closeApproved_ = false;
    std::string settingsProblem_;
};

}  // namespace qm
