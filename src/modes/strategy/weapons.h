#pragma once

#include <vector>

#include "platform/instance.h"

namespace pellavint {

// The missiles start spread over `length` along the launcher's own heading, and all leave along
// `heading`. A count below 1 launches nothing.
struct Salvo {
    int count = 0;
    double heading = 0;
    double length = 0;
    double speed = 0;
};

void script_launch_missile(const Instance& launcher, const Salvo& salvo);
// The same with a team's missiles.
void script_cannon_effect(const Instance& launcher, int team, const Salvo& salvo);

struct Trail {
    std::vector<double> trailx;
    std::vector<double> traily;
};

// Draws a textured strip through the points for which both lists have an entry.
void script_text_path(DrawList& draw, const Trail& trail, double width);

}  // namespace pellavint
