// Picture sprites: the frame animation step, and the engine that moves, removes and draws them.
#include "platform/sprite_engine.h"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

// trunc toward zero, kept inside the range of int so that a runaway position cannot overflow.
int truncToInt(double v) {
    if (!(v > -1e9)) return v != v ? 0 : -1000000000;
    if (v > 1e9) return 1000000000;
    return static_cast<int>(v);
}

}  // namespace

void ImageSprite::animate(int elapsedMs) {
    animPos += animSpeed * elapsedMs;
    if (animLooped) {
        if (animCount > 0) {
            animPos = std::fmod(animPos, static_cast<double>(animCount));
            if (animPos < 0) animPos += animCount;  // real modulo: the result lies in [0, count)
            if (animPos >= animCount) animPos = 0;
        } else {
            animPos = 0;
        }
    } else {
        if (animPos >= animCount) {
            animPos = animCount - 1;
            animSpeed = 0;
        }
        if (animPos < 0) {
            animPos = 0;
            animSpeed = 0;
        }
    }
}

ImageSprite& SpriteEngine::add(std::unique_ptr<ImageSprite> sprite) {
    sprites_.push_back(std::move(sprite));
    return *sprites_.back();
}

void SpriteEngine::move(int elapsedMs) {
    // Index by position: a sprite's move may add new sprites, which first move next frame.
    const std::size_t n = sprites_.size();
    for (std::size_t i = 0; i < n; ++i) sprites_[i]->move(elapsedMs);
}

void SpriteEngine::clean() {
    std::erase_if(sprites_, [](const std::unique_ptr<ImageSprite>& s) { return s->dead; });
}

void SpriteEngine::draw(Surface& surface) const {
    std::vector<const ImageSprite*> order;
    order.reserve(sprites_.size());
    for (const auto& s : sprites_)
        if (s->visible && !s->dead && s->image) order.push_back(s.get());
    std::stable_sort(order.begin(), order.end(), [](const ImageSprite* a, const ImageSprite* b) { return a->z < b->z; });
    for (const ImageSprite* s : order) {
        const int pattern = truncToInt(s->animPos);
        const int x = truncToInt(offsetX + s->x);
        const int y = truncToInt(offsetY + s->y);
        surface.draw(*s->image, pattern, x, y);
    }
}

}  // namespace qm
