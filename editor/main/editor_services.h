// What the editor's logic asks of its window system; the Qt main window implements it and tests record it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qm {

enum class MessageIcon { Error, Information };
enum class MessageButton { Ok, Cancel };

// The answer to "save the changes first?".
enum class SaveChoice { Save, Discard, Cancel };

// A file dialog's settings. `filter` is "Description|*.ext|Description|*.ext..."; the default
// extension is added to a name typed without one.
struct FileDialogRequest {
    std::string title;
    std::string filter;
    std::string defaultExtension;  // without the dot
    std::string fileName;          // proposed file name; may be empty
    bool mustExist = false;        // open dialogs: the folder and the file must exist
};

class EditorServices {
public:
    virtual ~EditorServices() = default;

    virtual void setCaption(const std::string& caption) = 0;
    // Closes the main window, which ends the program. The editor has already dealt with unsaved
    // changes when it asks for this.
    virtual void closeWindow() = 0;
    // A modal message box with one button.
    virtual void showMessage(MessageIcon icon, const std::string& text, MessageButton button) = 0;
    // Starts or stops the frame timer that calls EditorForm::timerTick.
    virtual void setTimerRunning(bool running) = 0;
    // The canvas's surface was drawn outside a frame of the timer: the window shows it now.
    virtual void canvasChanged() = 0;
    // Hides the system pointer over the canvas (the editor draws its own) or brings the arrow back.
    virtual void setCanvasPointerHidden(bool hidden) = 0;

    // The open and save dialogs of the platform; nothing when the user cancels.
    virtual std::optional<std::string> chooseFileToOpen(const FileDialogRequest& request) = 0;
    virtual std::optional<std::string> chooseFileToSave(const FileDialogRequest& request) = 0;
    // Asks whether to save the changes of the open file before they would be lost.
    virtual SaveChoice askToSaveChanges(const std::string& question) = 0;

    // The dialogs. Each works on the editor through EditorForm's dialog logic and returns when it
    // is closed, except the levels dialog shown without `modal`, which stays open beside the main
    // window. showCreateNewDialog returns true when the dialog was closed with "Ok".
    virtual bool showCreateNewDialog() = 0;
    virtual void showLevelsDialog(bool modal) = 0;
    virtual void hideLevelsDialog() = 0;
    // The levels of the store changed outside the levels dialog (an undo or a redo, a level
    // deleted from the File menu): an open levels dialog shows them afresh.
    virtual void levelsChanged() = 0;
    virtual void showImportDialog() = 0;
    virtual void showAboutBox() = 0;
    // Starts a program with its arguments and lets it run on its own beside the editor (it goes
    // on when the editor ends); false, with `error` set, when it cannot be started. Its standard
    // error goes into the file `errorPath`; when it ends, its exit status is written as a decimal
    // number into the file `statusPath` (made whole at once), and the window then calls
    // EditorForm::checkPlayedGames.
    virtual bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& errorPath, const std::string& statusPath, std::string& error) = 0;
    // The list of recent files kept between runs of the editor.
    virtual std::vector<std::string> loadRecentFiles() = 0;
    virtual void saveRecentFiles(const std::vector<std::string>& paths) = 0;
    // The level check's window, beside the main window: `heading`, then one line per warning; a
    // click on line i calls EditorForm::showWarning(i).
    virtual void showLevelCheck(const std::string& heading, const std::vector<std::string>& lines) = 0;
};

}  // namespace qm
