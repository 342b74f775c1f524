// A recording double of the editor's window services: every call becomes one line of text.
#pragma once

#include <string>
#include <vector>

#include "editor/main/editor_services.h"

namespace qm::test {

class RecordingServices : public EditorServices {
public:
    std::vector<std::string> calls;

    void setCaption(const std::string& caption) override { calls.push_back("caption:" + caption); }
    void closeWindow() override { calls.push_back("close"); }
    void showMessage(MessageIcon icon, const std::string& text, MessageButton button) override {
        calls.push_back(std::string("message:") + (icon == MessageIcon::Error ? "error:" : "information:") + text +
                        (button == MessageButton::Ok ? ":ok" : ":cancel"));
    }
    void setTimerRunning(bool running) override { calls.push_back(running ? "timer:on" : "timer:off"); }
};

}  // namespace qm::test
