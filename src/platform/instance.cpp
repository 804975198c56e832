/*
 * Handles an instance's end, its hit tests, its motion and its plain drawing.
 */
#include "platform/instance.h"

#include "platform/world.h"

namespace pellavint {

void Instance::destroy() {
    if (!alive_) return;
    // Cleared before on_destroy, so a nested call to destroy returns at once.
    alive_ = false;
    on_destroy();
}

std::optional<Rect> Instance::hit_area() const {
    if (!sprite) return std::nullopt;
    // Scaled first, while the box is still relative to the origin; scaling after the move would
    // shift it. The angle plays no part.
    return sprite->box.scaled(scale).moved(position);
}

bool Instance::covers(Point point) const {
    const std::optional<Rect> area = hit_area();
    return area && area->contains(point);
}

bool Instance::under_pointer() const {
    return visible && covers(world().pointer());
}

void Instance::set_velocity(Point velocity) {
    // A velocity of (3, -4) becomes speed 5 and a heading of about 53 degrees.
    move_towards(position + velocity, point_distance({}, velocity));
}

void Instance::move_towards(Point target, double at_speed) {
    direction = point_direction(position, target);
    speed = at_speed;
}

void Instance::on_draw(DrawList& draw) {
    if (sprite) draw.sprite(*sprite, frame, position, {.scale = scale, .angle = angle});
}

}  // namespace pellavint
