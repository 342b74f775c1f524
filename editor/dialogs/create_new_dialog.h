// The Create-new dialog's logic (Tnewlevels): the name and author of a new levels file, kept from one use to the next.
#pragma once

#include <string>

#include "editor/main/editor_services.h"
#include "editor/main/editor_state.h"

namespace qm {

class CreateNewDialog {
public:
    // What the fields hold; they keep the texts typed the time before.
    std::string name;
    std::string author;

    // "Ok": fills the store's header for a new file (headerWord of a new file, the author, no
    // levels, a cleared directory) and the file title, and returns true so the dialog closes. An
    // author too long for the file is refused with a box and the dialog stays open.
    bool ok(EditorState& state, EditorServices& services) const;
};

}  // namespace qm
