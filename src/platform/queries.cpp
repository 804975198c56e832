/*
 * Answers questions by walking the world's instances with for_each, which these callbacks can't
 * stop early. They keep the first match by ignoring later ones, and the yes-or-no questions are an
 * instance_find() whose pointer is turned into a bool.
 */
#include "platform/queries.h"

namespace pellavint {

int instance_count(const World& world, const Kind& kind) {
    int count = 0;
    world.for_each([&](const Instance& instance) { count += kind(instance) ? 1 : 0; });
    return count;
}

Instance* instance_find(const World& world, const Kind& kind, int index) {
    Instance* found = nullptr;
    world.for_each([&](Instance& instance) {
        // The index counts down on matches only. For index 1, the first match sees 1 and leaves 0,
        // and the second is taken.
        if (!found && kind(instance) && index-- == 0) found = &instance;
    });
    return found;
}

Instance* instance_nearest(const World& world, const Kind& kind, Point point) {
    Instance* nearest = nullptr;
    double least = 0;
    world.for_each([&](Instance& instance) {
        const double distance = point_distance(instance.position, point);
        // `least` means nothing until there is a `nearest`, hence the check. On a tie the earlier
        // instance stays.
        if (!kind(instance) || (nearest && distance >= least)) return;
        nearest = &instance;
        least = distance;
    });
    return nearest;
}

bool position_taken(const World& world, Point point) {
    return instance_find(world, [point](const Instance& any) { return any.covers(point); });
}

bool collision_line(const World& world, const Kind& kind, Point from, Point to, bool precise) {
    return instance_find(world, [&](const Instance& instance) {
        const std::optional<Rect> area = instance.hit_area();
        if (!area || !kind(instance)) return false;
        // Without an ellipse mask, even a precise query tests the box.
        const bool round = precise && instance.sprite && instance.sprite->mask == Mask::ellipse;
        return round ? segment_meets_ellipse(from, to, *area) : segment_meets_box(from, to, *area);
    });
}

}  // namespace pellavint
