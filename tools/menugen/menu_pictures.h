// The pictures of the game's menu package "meniu.dxg" and of the editor's package "editor.dxg".
#pragma once

#include "menugen/menu_style.h"
#include "menugen/package_art.h"
#include "menugen/package_folder.h"

namespace qm::menu {

// Every item of "meniu.dxg", in package order. `tiles` is the built tile set "computer.dxg"
// (shown on the information pages), `characters` the built "quillmoor.dxg" (the two heroes).
void makeMenuPackage(PackageFolder& out, const Fonts& fonts, const PackageArt& tiles, const PackageArt& characters);
// Main-menu controls, also shown on the information pages.
// The column of arrows beside a list, 26 x 80; `pressed`: 0 none, 1 up, 3 down.
art::Canvas listArrows(int pressed);
// "add", 56 x 20.
art::Canvas addButton(const Fonts& fonts, bool pressed);
// "ex", 48 x 18: edit and delete; `pressed`: 0 none, 1 edit, 2 delete.
art::Canvas editDeleteButtons(int pressed);
// "back" (61 x 28) or "ok" (71 x 28); `chosen` gives the look of the chosen button.
art::Canvas bottomButton(const Fonts& fonts, bool ok, bool chosen);

// Every item of "editor.dxg", in package order.
void makeEditorPackage(PackageFolder& out, const Fonts& fonts);

}  // namespace qm::menu
