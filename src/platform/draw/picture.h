#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "platform/draw/color.h"
#include "platform/geometry.h"

namespace pellavint {

// Pixels as 0xAARRGGBB, row by row, not premultiplied.
struct Image {
    int left = 0;  // of the first pixel, counted from the picture's origin
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
};

// Art as a list of shapes, later ones on top, so that it is sharp at any size.
class Picture {
public:
    void fill(Rect box, double radius, Color color, double alpha = 1);
    // A line along the inside of the box's edge.
    void outline(Rect box, double radius, double thickness, Color color, double alpha = 1);
    void disc(Point centre, double radius, Color color, double alpha = 1);
    void line(Point from, Point to, double thickness, Color color);
    // Counterclockwise from one heading to a greater one.
    void arc(Point centre, double radius, double from, double to, double thickness, Color color);
    void triangle(Point a, Point b, Point c, Color color);

    // `scale` is pixels per unit on each axis, above 0.
    Image rasterise(Point scale, Color tint = white, double alpha = 1) const;

private:
    // Each form knows its distance from a point: negative inside it.
    struct Box {
        Rect box;
        double radius;
        double thickness;  // 0 fills it
        double distance(Point p) const;
    };
    struct Line {
        Point from, to;
        double thickness;
        double distance(Point p) const;
    };
    struct Triangle {
        Point a, b, c;
        double distance(Point p) const;
    };
    struct Shape {
        std::variant<Box, Line, Triangle> form;
        Rect bounds;
        Color color;
        double alpha;
    };

    static void paint(const Shape& shape, Point scale, Image& image);

    std::vector<Shape> shapes_;
};

}  // namespace pellavint
