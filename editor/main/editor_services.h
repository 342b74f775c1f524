// What the editor's main window logic asks of its window; the Qt main window implements it.
#pragma once

#include <string>

namespace qm {

enum class MessageIcon { Error, Information };
enum class MessageButton { Ok, Cancel };

class EditorServices {
public:
    virtual ~EditorServices() = default;

    virtual void setCaption(const std::string& caption) = 0;
    // Closes the main window, which ends the program.
    virtual void closeWindow() = 0;
    // A modal message box with one button.
    virtual void showMessage(MessageIcon icon, const std::string& text, MessageButton button) = 0;
    // Starts or stops the frame timer that calls EditorForm::timerTick.
    virtual void setTimerRunning(bool running) = 0;
};

}  // namespace qm
