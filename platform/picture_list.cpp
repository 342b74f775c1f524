// Look-ups in a picture list by index and by name.
#include "platform/picture_list.h"

namespace qm {

const PictureItem* PictureList::at(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return &items[static_cast<std::size_t>(index)];
}

const PictureItem* PictureList::find(std::string_view name) const {
    return at(indexOf(name));
}

int PictureList::indexOf(std::string_view name) const {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace qm
