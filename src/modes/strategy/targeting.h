#pragma once

#include <optional>

#include "platform/instance.h"

namespace pellavint {

inline constexpr double no_solution = -1;

// Where a shot meets its target.
struct Intercept {
    double xi = 0;
    double yi = 0;
};

// What a shooter can choose and lock.
class Target : public Instance, public Intercept {
public:
    // A lock outlives its shooter: nothing here ever releases one.
    std::optional<Handle<Instance>> locked_on;
    double dist = 0;  // how it rated in the last choice
};

// The nearest enemy with no obstacle between it and the point; failing that, the nearest.
Instance* script_find_enemy(const World& world, Point point, const Kind& enemy,
                            const Kind& obstacle, bool precise);

// The heading in which a shot meets a target that keeps its velocity, or no_solution.
// `intercept` changes only if there is one.
double script_linear_solution(const Instance& shooter, const Instance& target, double shot_speed,
                              Intercept& intercept);

// a - b, in [-180, 180).
double script_angle_diff(double a, double b);

// Lock the free target within reach that lies most nearly ahead, or that is met nearest by.
// Without one they lock any target of the kind at random. The shot flies at the shooter's speed.
Target* script_select_target_ang(Instance& shooter, const Kind& kind);
Target* script_select_target_dist(Instance& shooter, const Kind& kind);

}  // namespace pellavint
