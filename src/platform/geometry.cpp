/*
 * Works out distances, headings and segment hits for points and boxes. The box test cuts a segment
 * down axis by axis, while the ellipse test squeezes the ellipse into a unit circle and reuses
 * segment_distance. Headings negate y, because y grows downward but angles run counterclockwise.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pellavint {
namespace {

constexpr double full_turn = 360;
constexpr double radians_per_degree = 2 * std::numbers::pi / full_turn;

// The part of a segment, from 0 at its start to 1 at its end, that may still lie in a box.
struct Stretch {
    double enter = 0;
    double leave = 1;

    // Cuts the stretch to where the coordinate lies from low to high, and says whether any is
    // left. Starting at 0 and changing by 10, the range 2 to 5 leaves 0.2 to 0.5.
    bool narrow(double start, double change, double low, double high) {
        // Without movement on this axis the divisions below would be by 0, and the start alone
        // decides.
        if (change == 0) return start >= low && start <= high;
        const double at_low = (low - start) / change;
        const double at_high = (high - start) / change;
        enter = std::max(enter, std::min(at_low, at_high));
        leave = std::min(leave, std::max(at_low, at_high));
        return enter <= leave;
    }
};

}  // namespace

Rect united(Rect a, Rect b) {
    const double x = std::min(a.x, b.x);
    const double y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.bottom(), b.bottom()) - y};
}

double point_distance(Point a, Point b) {
    return std::sqrt(dot(a - b, a - b));
}

double segment_distance(Point p, Point from, Point to) {
    const Point along = to - from;
    const double length_squared = dot(along, along);
    // Both ends coincide, so there is no length to divide by.
    if (length_squared == 0) return point_distance(p, from);
    const double share = std::clamp(dot(p - from, along) / length_squared, 0.0, 1.0);
    return point_distance(p, from + along * share);
}

double point_direction(Point from, Point to) {
    if (from == to) return 0;
    const double degrees = std::atan2(from.y - to.y, to.x - from.x) / radians_per_degree;
    // atan2 gives -180 to 180. Adding a turn makes -90 into 270, and fmod brings 450 back to 90.
    return std::fmod(degrees + full_turn, full_turn);
}

Point step_along(double heading, double length) {
    const double radians = heading * radians_per_degree;
    return {length * std::cos(radians), -length * std::sin(radians)};
}

bool segment_meets_box(Point from, Point to, Rect box) {
    // Both axes narrow the same stretch, since the segment must be within both ranges at the same
    // moment.
    Stretch inside;
    return inside.narrow(from.x, to.x - from.x, box.x, box.right()) &&
           inside.narrow(from.y, to.y - from.y, box.y, box.bottom());
}

bool segment_meets_ellipse(Point from, Point to, Rect box) {
    if (box.width <= 0 || box.height <= 0) return false;
    const auto onto_unit_circle = [box](Point p) {
        const Point off_centre = p - box.centre();
        return Point{2 * off_centre.x / box.width, 2 * off_centre.y / box.height};
    };
    return segment_distance({}, onto_unit_circle(from), onto_unit_circle(to)) <= 1;
}

}  // namespace pellavint
