#pragma once

#include "platform/draw/sprite.h"
#include "wire/units.h"

namespace pellavint {

// The emblem of a kind, 24 units across.
void paint_emblem(Picture& picture, UnitKind kind, Point centre, double zoom, Color color);

// All in white, with the origin at the centre.
extern const Sprite sprite_unit;  // the frame is the UnitKind
extern const Sprite sprite_missile;
extern const Sprite sprite_waypoint2;
extern const Sprite sprite_forMissle6;  // a trail's texture

}  // namespace pellavint
