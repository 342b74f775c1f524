// The Create-new dialog's logic: the header of a new levels file from the typed name and author.
#include "editor/dialogs/create_new_dialog.h"

#include "editor/dialogs/dialog_text.h"

namespace qm {

bool CreateNewDialog::ok(EditorState& state, EditorServices& services) const {
    if (!fitsShortString(author)) {
        services.showMessage(MessageIcon::Error, tooLongMessage("The author", author.size()), MessageButton::Ok);
        return false;
    }
    Tlevels& header = state.store.header;
    header.headerWord = kNewFileHeaderWord;
    header.levelsAuthor = author;
    header.levelCount = 0;
    state.fileTitle = name;
    header.levelOffsets.fill(0);
    return true;
}

}  // namespace qm
