// Aspect-keeping fit of the canvas into the window and the inverse mapping for the mouse.
#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cstdint>

namespace qm {

namespace {

// Integer division rounding toward minus infinity, so that positions left of or above the view
// map to negative coordinates instead of collapsing onto 0.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

Letterbox::Letterbox(int canvasWidth, int canvasHeight, int frameWidth, int frameHeight)
    : canvasWidth_(std::max(1, canvasWidth)),
      canvasHeight_(std::max(1, canvasHeight)),
      frameWidth_(std::clamp(frameWidth, 1, canvasWidth_)),
      frameHeight_(std::clamp(frameHeight, 1, canvasHeight_)) {
    fit(canvasWidth_, canvasHeight_);
}

void Letterbox::fit(int outputWidth, int outputHeight) {
    if (outputWidth <= 0 || outputHeight <= 0) {
        view_ = Rect{};
        return;
    }
    const std::int64_t ow = outputWidth, oh = outputHeight, cw = canvasWidth_, ch = canvasHeight_;
    if (ow % frameWidth_ == 0 && oh % frameHeight_ == 0 && ow / frameWidth_ == oh / frameHeight_) {
        const std::int64_t k = ow / frameWidth_;
        view_ = Rect{0, 0, static_cast<int>(k * cw), static_cast<int>(k * ch)};
        return;
    }
    std::int64_t w, h;
    if (ow * ch <= oh * cw) {
        // The width limits: bars above and below.
        w = ow;
        h = std::max<std::int64_t>(1, (ow * ch + cw / 2) / cw);
    } else {
        // The height limits: bars left and right.
        h = oh;
        w = std::max<std::int64_t>(1, (oh * cw + ch / 2) / ch);
    }
    view_ = Rect{static_cast<int>((ow - w) / 2), static_cast<int>((oh - h) / 2), static_cast<int>(w),
                 static_cast<int>(h)};
}

Rect Letterbox::frameRect() const {
    const std::int64_t w = std::int64_t(view_.w) * frameWidth_ / canvasWidth_;
    const std::int64_t h = std::int64_t(view_.h) * frameHeight_ / canvasHeight_;
    return Rect{view_.x, view_.y, static_cast<int>(w), static_cast<int>(h)};
}

bool Letterbox::wholeScale() const {
    const Rect r = frameRect();
    return r.w > 0 && r.w % frameWidth_ == 0 && r.h % frameHeight_ == 0 && r.w / frameWidth_ == r.h / frameHeight_;
}

FramePoint Letterbox::toFrame(int x, int y) const {
    if (view_.w <= 0 || view_.h <= 0) return FramePoint{};
    const std::int64_t cx = floorDiv((std::int64_t(x) - view_.x) * canvasWidth_, view_.w);
    const std::int64_t cy = floorDiv((std::int64_t(y) - view_.y) * canvasHeight_, view_.h);
    FramePoint p;
    p.inside = cx >= 0 && cx < canvasWidth_ && cy >= 0 && cy < canvasHeight_;
    p.x = static_cast<int>(std::clamp<std::int64_t>(cx, 0, frameWidth_ - 1));
    p.y = static_cast<int>(std::clamp<std::int64_t>(cy, 0, frameHeight_ - 1));
    return p;
}

}  // namespace qm
