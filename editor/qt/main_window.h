// The editor's main window in Qt: menus, keys, focus and timer turned into EditorForm calls.
#pragma once

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTimer>

#include "editor/main/editor_form.h"
#include "editor/main/editor_services.h"

namespace qm {

class CanvasWidget;

class MainWindow : public QMainWindow, public EditorServices {
    Q_OBJECT

public:
    MainWindow();

    EditorForm& form() { return form_; }
    // Puts the window in the middle of the screen it is on.
    void centreOnScreen();

    // EditorServices
    void setCaption(const std::string& caption) override;
    void closeWindow() override;
    void showMessage(MessageIcon icon, const std::string& text, MessageButton button) override;
    void setTimerRunning(bool running) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void newLevelsFile();
    void openLevelsFile();
    void save();
    void saveAs();
    void closeLevelsFile();
    void addLevel();
    void deleteLevel();
    void importFromSupaplex();
    void importFromOtherLevFile();
    void exitProgram();
    void editLevels();
    void about();
    void frameTick();
    void applicationStateChanged(Qt::ApplicationState state);

private:
    void buildMenus();

    EditorForm form_;
    CanvasWidget* canvas_ = nullptr;
    QTimer timer_;
    QElapsedTimer clock_;
    bool active_ = true;
};

}  // namespace qm
