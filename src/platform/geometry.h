#pragma once

// Points and boxes. x grows to the right and y downward; headings are in degrees,
// counterclockwise as seen on the screen, with 0 pointing right.

namespace pellavint {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point p, double factor) {
        return {p.x * factor, p.y * factor};
    }
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

// Holds its left and top edges but not its right and bottom ones, so neighbours never overlap.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point corner() const { return {x, y}; }
    constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    constexpr Rect moved(Point by) const { return {x + by.x, y + by.y, width, height}; }
    constexpr Rect scaled(Point by) const {
        return {x * by.x, y * by.y, width * by.x, height * by.y};
    }
    constexpr Rect grown(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }
    constexpr bool contains(Point p) const {
        return p.x >= x && p.x < right() && p.y >= y && p.y < bottom();
    }
    constexpr bool overlaps(Rect other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }

    friend constexpr bool operator==(Rect, Rect) = default;
};

constexpr double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}

// The smallest box that holds both.
Rect united(Rect a, Rect b);

double point_distance(Point a, Point b);
double segment_distance(Point p, Point from, Point to);

// In [0, 360). The heading from a point to itself is 0.
double point_direction(Point from, Point to);

Point step_along(double heading, double length);

bool segment_meets_box(Point from, Point to, Rect box);
bool segment_meets_ellipse(Point from, Point to, Rect box);

}  // namespace pellavint
