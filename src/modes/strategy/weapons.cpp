/*
 * Launches missiles in salvos and draws trails as textured strips. Both launch functions end in
 * one loop that sets up each missile of a salvo; the strip is built separately, from a trail's
 * points.
 */
#include "modes/strategy/weapons.h"

#include <algorithm>

#include "modes/strategy/field_objects.h"
#include "modes/strategy/unit_sprites.h"
#include "platform/world.h"

namespace pellavint {

void script_launch_missile(const Instance& launcher, const Salvo& salvo) {
    constexpr int no_team = 0;
    script_cannon_effect(launcher, no_team, salvo);
}

void script_cannon_effect(const Instance& launcher, int team, const Salvo& salvo) {
    for (int n = 0; n < salvo.count; ++n) {
        // Three missiles over a length of 60 start 0, 20 and 40 ahead; the full length is not
        // reached.
        const Point ahead = step_along(launcher.direction, salvo.length / salvo.count * n);
        auto& missile = launcher.world().create<object_missile>(launcher.position + ahead, team);
        const double still_to_leave = salvo.count - n;
        missile.direction = salvo.heading;
        missile.speed = salvo.speed;
        // The missile furthest ahead gets the shortest time: in a salvo of three, 46, 34 and 22.
        missile.trigger_time = 10 + 12 * still_to_leave;
        missile.trigger_duration = 12 + still_to_leave;
        missile.dirchange = -7;
    }
}

void script_text_path(DrawList& draw, const Trail& trail, double width) {
    const std::size_t count = std::min(trail.trailx.size(), trail.traily.size());
    if (count == 0) return;
    const auto point = [&](std::size_t n) { return Point{trail.trailx[n], trail.traily[n]}; };

    std::vector<Vertex> vertices;
    double heading = 0;
    double u = 0;
    // Reads heading and u as they stand at the call, so both must be set first.
    const auto cross_section = [&](Point at) {
        vertices.push_back({at + step_along(heading + 90, width / 2), {u, 0}});
        vertices.push_back({at + step_along(heading - 90, width / 2), {u, 1}});
    };
    // Each step gives the cross-section at its start; the first is a step on the spot.
    for (std::size_t n = 0; n < count; ++n) {
        const Point from = point(n == 0 ? 0 : n - 1);
        heading = point_direction(from, point(n));
        u = (static_cast<double>(n) - 1) / static_cast<double>(count);
        cross_section(from);
    }
    // No step leaves the end point, so it takes the heading of the step that led there.
    cross_section(point(count - 1));
    draw.strip(sprite_forMissle6, 0, std::move(vertices));
}

}  // namespace pellavint
