// The About box's product picture, drawn from the stock tile set's pictures.
#pragma once

#include "platform/picture_list.h"
#include "platform/surface.h"

namespace qm {

inline constexpr int kAboutPictureWidth = 137;
inline constexpr int kAboutPictureHeight = 97;

// A night-blue panel with an infotron, a ball and the exit standing on circuits; codes without a
// picture in `tiles` are left out, so an empty list gives the bare panel.
Surface aboutPicture(const PictureList& tiles);

}  // namespace qm
