// Picture sprites with a frame animation, moved and drawn by an engine with a world offset.
#pragma once

#include <memory>
#include <vector>

#include "platform/picture_list.h"
#include "platform/surface.h"

namespace qm {

class ImageSprite {
public:
    virtual ~ImageSprite() = default;

    // Called by the engine's move step with the elapsed milliseconds.
    virtual void move(int elapsedMs) { (void)elapsedMs; }

    // Advances the frame animation: position += speed * ms, then wraps (looping) or holds at
    // the last frame and stops (not looping).
    void animate(int elapsedMs);

    const PictureItem* image = nullptr;
    double x = 0, y = 0;  // top-left in world pixels
    int z = 0;
    int width = 0, height = 0;
    int animCount = 0;
    bool animLooped = false;
    double animPos = 0;
    double animSpeed = 0;
    bool dead = false;
    bool visible = true;
};

class SpriteEngine {
public:
    // Sprites are owned by the engine and live until the engine ends or clean() removes them.
    ImageSprite& add(std::unique_ptr<ImageSprite> sprite);
    void move(int elapsedMs);
    void clean();  // removes dead sprites
    // Draws every visible sprite at trunc(offset + position), in z order.
    void draw(Surface& surface) const;

    double offsetX = 0, offsetY = 0;
    const std::vector<std::unique_ptr<ImageSprite>>& sprites() const { return sprites_; }

private:
    std::vector<std::unique_ptr<ImageSprite>> sprites_;
};

}  // namespace qm
