// An editor core started on the build's data folder, with a scratch folder and the steps a user takes through the dialogs.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "editor/main/editor_form.h"
#include "tests/editor/recording_services.h"

namespace qm::test {

// The folder the build puts the programs and their data in.
inline std::string binFolder() {
    const char* dir = std::getenv("QM_BIN_DIR");
    return dir ? std::string(dir) + "/" : std::string("./");
}

// A folder of its own for each test, removed at the end.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "qm-editor-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

struct Editor {
    RecordingServices services;
    std::unique_ptr<EditorForm> form = std::make_unique<EditorForm>(services);
    ScratchFolder scratch;

    Editor() {
        std::string error;
        EXPECT_TRUE(form->formCreate(binFolder(), error)) << error;
        services.calls.clear();
    }

    EditorState& state() { return form->state(); }

    // The levels dialog will be confirmed with "Edit", its fields set by `fill` first.
    void confirmLevelsDialog(std::function<void(LevelFields&)> fill = {}) {
        services.levels = [this, fill](bool) {
            if (fill) fill(form->levelsDialog().fields);
            form->levelsDialogEdit();
        };
    }

    // New, with the given name and author, and its first level confirmed as it is proposed.
    void newFile(const std::string& name = "mine", const std::string& author = "me") {
        services.createNew = [this, name, author] {
            form->createNewDialog().name = name;
            form->createNewDialog().author = author;
            return form->createNewOk();
        };
        confirmLevelsDialog();
        form->newCommand();
        services.levels = nullptr;
        services.calls.clear();
    }
};

}  // namespace qm::test
