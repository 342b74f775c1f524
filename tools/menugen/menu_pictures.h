// The pictures of the game's menu package "meniu.dxg" and of the editor's package "editor.dxg".
#pragma once

#include "menu_style.h"
#include "package_art.h"
#include "package_folder.h"

namespace qm::menu {

// Every item of "meniu.dxg", in package order. `tiles` is the built tile set "computer.dxg"
// (shown on the information pages), `characters` the built "quillmoor.dxg" (the two heroes).
void makeMenuPackage(PackageFolder& out, const Fonts& fonts, const PackageArt& tiles, const PackageArt& characters);
// Every item of "editor.dxg", in package order.
void makeEditorPackage(PackageFolder& out, const Fonts& fonts);

}  // namespace qm::menu
