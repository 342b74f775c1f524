// A recording double of the editor's window services: every call becomes one line of text, and dialogs run scripts.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "editor/main/editor_services.h"

namespace qm::test {

// Stands in for EditorServices in tests: each override appends one text line to calls, so a test
// can compare the whole sequence a command produced, while dialog outcomes come from the script
// fields and the queued choices.
class RecordingServices : public EditorServices {
public:
    // Each entry is a kind, then details after colons; tests clear it before a step to check only
    // what that step did.
    std::vector<std::string> calls;
    // What the user does in each dialog; without a script a dialog is closed at once (cancelled).
    std::function<bool()> createNew;
    std::function<void(bool modal)> levels;
    std::function<void()> import;
    // The files chosen in the next open and save dialogs, in order; nothing: cancelled.
    std::deque<std::optional<std::string>> openChoices;
    std::deque<std::optional<std::string>> saveChoices;
    // Every request passed to an open or save dialog, in order, kept whether or not a choice was
    // queued for it.
    std::vector<FileDialogRequest> fileDialogs;
    // Returned by every askToSaveChanges call until a test changes it.
    SaveChoice saveChoice = SaveChoice::Cancel;

    void setCaption(const std::string& caption) override { calls.push_back("caption:" + caption); }
    void closeWindow() override { calls.push_back("close"); }
    void showMessage(MessageIcon icon, const std::string& text, MessageButton button) override {
        // Any icon other than Error is written as information and any button other than Ok as
        // cancel; for example an Error with Ok gives "message:error:<text>:ok".
        calls.push_back(std::string("message:") + (icon == MessageIcon::Error ? "error:" : "information:") + text +
                        (button == MessageButton::Ok ? ":ok" : ":cancel"));
    }
    void setTimerRunning(bool running) override { calls.push_back(running ? "timer:on" : "timer:off"); }
    void canvasChanged() override { calls.push_back("canvas:changed"); }
    void setCanvasPointerHidden(bool hidden) override { calls.push_back(hidden ? "pointer:hidden" : "pointer:arrow"); }
    std::optional<std::string> chooseFileToOpen(const FileDialogRequest& request) override {
        return choose("open", request, openChoices);
    }
    std::optional<std::string> chooseFileToSave(const FileDialogRequest& request) override {
        return choose("save", request, saveChoices);
    }
    SaveChoice askToSaveChanges(const std::string&) override {
        calls.push_back("ask");
        return saveChoice;
    }
    bool showCreateNewDialog() override {
        calls.push_back("create-new");
        // With no script set, the dialog counts as cancelled and false is returned.
        return createNew ? createNew() : false;
    }
    void showLevelsDialog(bool modal) override {
        calls.push_back(modal ? "levels:modal" : "levels:modeless");
        // The script runs after the call is recorded, so any calls it makes come after
        // "levels:modal" or "levels:modeless".
        if (levels) levels(modal);
    }
    void hideLevelsDialog() override { calls.push_back("levels:hide"); }
    void levelsChanged() override { calls.push_back("levels:changed"); }
    void showImportDialog() override {
        calls.push_back("import");
        if (import) import();
    }
    void showAboutBox() override { calls.push_back("about"); }
    bool startProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& errorPath, const std::string& statusPath, std::string& error) override {
        programErrorPath = errorPath;
        programStatusPath = statusPath;
        std::string call = "start:" + program;
        for (const std::string& a : arguments) call += " " + a;
        calls.push_back(call);
        // When programStarts is false, the error text is set and false is returned, after the call
        // and both paths are still recorded.
        if (!programStarts) error = "it crashed at once";
        return programStarts;
    }
    bool programStarts = true;
    std::string programErrorPath, programStatusPath;  // of the program started last
    // loadRecentFiles and saveRecentFiles share recentFiles, so the list saved in one run is what
    // the next load returns, and a test can seed it before the form starts.
    std::vector<std::string> loadRecentFiles() override { return recentFiles; }
    void saveRecentFiles(const std::vector<std::string>& paths) override { recentFiles = paths; }
    std::vector<std::string> recentFiles;  // as kept between runs
    void showLevelCheck(const std::string& heading, const std::vector<std::string>& lines) override {
        calls.push_back("check:" + heading);
        checkLines = lines;
    }
    std::vector<std::string> checkLines;  // the lines the check window shows last

private:
    std::optional<std::string> choose(const char* kind, const FileDialogRequest& request,
                                      std::deque<std::optional<std::string>>& choices) {
        calls.push_back(std::string(kind) + ":" + request.title + ":" + request.fileName);
        fileDialogs.push_back(request);
        // An empty queue acts as a cancel; a queued nullopt cancels as well, but is consumed like
        // any other choice.
        if (choices.empty()) return std::nullopt;
        std::optional<std::string> choice = choices.front();
        choices.pop_front();
        return choice;
    }
};

}  // namespace qm::test
