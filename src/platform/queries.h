#pragma once

#include "platform/world.h"

// Questions about a room's live instances. Among equals, the one created first is the answer.

namespace pellavint {

int instance_count(const World& world, const Kind& kind);

// The instance with that index among those of its kind, or null.
Instance* instance_find(const World& world, const Kind& kind, int index = 0);

template <class T>
T* first_instance(const World& world) {
    return static_cast<T*>(instance_find(world, is_a<T>));
}

Instance* instance_nearest(const World& world, const Kind& kind, Point point);

// Whether the hit area of any instance at all holds the point.
bool position_taken(const World& world, Point point);

// Whether an instance of the kind meets the segment: with its exact shape if `precise`, else
// with its whole hit area.
bool collision_line(const World& world, const Kind& kind, Point from, Point to, bool precise);

}  // namespace pellavint
