/*
 * Finds enemies and works out where a moving target can be hit. Both script_select_target
 * functions share select_target, which tries script_linear_solution on each free target, rates
 * those that can be met with the caller's measure and locks the lowest. The solution is written
 * into the target itself, where the distance measure reads it. script_find_enemy stands apart and
 * goes by distance and line of sight.
 */
#include "modes/strategy/targeting.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/queries.h"

namespace pellavint {
namespace {

constexpr double farthest_enemy = 99999999;
constexpr double worst_measure = 999999;

// A velocity comes out of a sine and a cosine, so equal speeds differ in their last digits.
constexpr double tolerance = 1e-9;

// At the target's very speed the equation would have no square term.
constexpr double speed_nudge = 1.0001;

template <class Measure>
Target* select_target(Instance& shooter, const Kind& kind, Measure measure) {
    std::vector<Target*> targets;
    shooter.world().for_each<Target>([&](Target& target) {
        if (kind(target)) targets.push_back(&target);
    });
    if (targets.empty()) return nullptr;

    Target* choice = nullptr;
    for (Target* target : targets) {
        if (target->locked_on) continue;
        // Stores the meeting point in the target's xi and yi, so it has to run before measure.
        if (script_linear_solution(shooter, *target, shooter.speed, *target) == no_solution)
            continue;
        target->dist = measure(*target);
        if (target->dist < (choice ? choice->dist : worst_measure)) choice = target;
    }
    if (!choice) {
        // The list holds locked targets too, so the pick may pass from another shooter to this
        // one.
        choice = targets[shooter.world().platform().random.below(static_cast<int>(targets.size()))];
    }
    choice->locked_on = Handle(shooter);
    return choice;
}

}  // namespace

Instance* script_find_enemy(const World& world, Point point, const Kind& enemy,
                            const Kind& obstacle, bool precise) {
    Instance* choice = nullptr;
    double best = farthest_enemy;
    world.for_each([&](Instance& candidate) {
        const double distance = point_distance(candidate.position, point);
        // The distance is compared first, so the line is traced only for enemies nearer than the
        // best so far.
        if (!enemy(candidate) || distance >= best) return;
        const Kind in_the_way = [&](const Instance& other) {
            return &other != &candidate && obstacle(other);
        };
        if (collision_line(world, in_the_way, candidate.position, point, precise)) return;
        choice = &candidate;
        best = distance;
    });
    return choice ? choice : instance_nearest(world, enemy, point);
}

// Solves |apart + velocity * t| = shot_speed * t for the earliest t above 0.
double script_linear_solution(const Instance& shooter, const Instance& target, double shot_speed,
                              Intercept& intercept) {
    // With equal speeds a would be 0 and the division below impossible. Nudged from 4 to 4.0004,
    // the shot makes a about -0.0032.
    if (std::abs(shot_speed - target.speed) < tolerance) shot_speed *= speed_nudge;
    const Point apart = target.position - shooter.position;
    const Point velocity = target.velocity();
    const double a = dot(velocity, velocity) - shot_speed * shot_speed;
    const double b = 2 * dot(apart, velocity);
    const double discriminant = b * b - 4 * a * dot(apart, apart);
    if (std::abs(a) < tolerance || discriminant < 0) return no_solution;

    const double root = std::sqrt(discriminant);
    // A target 100 away that flees at 3 from a shot at 5 gives a = -16, b = 600 and a root of
    // 1000, so the times are -12.5 and 50; at 50 both are 250 from the shooter. The braces make
    // minmax return copies, not references to temporaries.
    const auto [earlier, later] = std::minmax({(-b + root) / (2 * a), (-b - root) / (2 * a)});
    const double frames = earlier > 0 ? earlier : later;
    if (frames <= 0) return no_solution;

    const Point meeting = target.position + velocity * frames;
    intercept = {meeting.x, meeting.y};
    return point_direction(shooter.position, meeting);
}

double script_angle_diff(double a, double b) {
    // Adding 540 makes the sum positive before the second fmod: 10 - 350 = -340 becomes 200 and
    // then 20.
    return std::fmod(std::fmod(a - b, 360) + 540, 360) - 180;
}

Target* script_select_target_ang(Instance& shooter, const Kind& kind) {
    return select_target(shooter, kind, [&](const Target& target) {
        // The bearing is to where the target is now, not to the meeting point.
        const double bearing = point_direction(shooter.position, target.position);
        return std::abs(script_angle_diff(shooter.direction, bearing));
    });
}

Target* script_select_target_dist(Instance& shooter, const Kind& kind) {
    return select_target(shooter, kind, [&](const Target& target) {
        return point_distance(shooter.position, {target.xi, target.yi});
    });
}

}  // namespace pellavint
