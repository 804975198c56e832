#pragma once

#include "platform/draw/picture.h"
#include "platform/geometry.h"

namespace pellavint {

// The exact shape of a sprite, within its box, for precise collision tests.
enum class Mask { box, ellipse };

// Sprites are constants, told apart by their address.
struct Sprite {
    Rect box;  // seen from the sprite's origin
    int frames = 1;
    void (*paint)(Picture& picture, Rect box, int frame) = nullptr;
    Mask mask = Mask::box;

    // Frame numbers wrap around.
    Picture picture(int frame) const {
        Picture painted;
        paint(painted, box, (frame % frames + frames) % frames);
        return painted;
    }
};

}  // namespace pellavint
