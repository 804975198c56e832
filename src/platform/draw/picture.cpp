/*
 * Keeps shapes as exact geometry and turns them into pixels on demand. The drawing methods only
 * append a form with its bounds, colour and alpha. rasterise unites the bounds, sizes an image to
 * them and paints the shapes in the order they were added. paint asks the form for its signed
 * distance at each pixel's centre and turns that into coverage, which gives smooth edges.
 */
#include "platform/draw/picture.h"

#include <algorithm>
#include <cmath>

namespace pellavint {
namespace {

constexpr double opaque = 255;
constexpr double degrees_per_arc_segment = 10;

Rect box_of(Point p) {
    return {p.x, p.y, 0, 0};
}

// An image without pixels that covers the box.
Image frame_around(Rect box, Point scale) {
    // Rounds outward to whole pixels: at scale 1, a box from -1.5 to 1.5 gives left -2 and width
    // 4.
    const auto left = static_cast<int>(std::floor(box.x * scale.x));
    const auto top = static_cast<int>(std::floor(box.y * scale.y));
    return {left, top, static_cast<int>(std::ceil(box.right() * scale.x)) - left,
            static_cast<int>(std::ceil(box.bottom() * scale.y)) - top};
}

std::uint32_t pack(Color color, double alpha) {
    // The alpha must lie within 0 to 1 to fit the top byte. It is cut, not rounded: 0.5 becomes
    // 127.
    return static_cast<std::uint32_t>(alpha * opaque) << 24 | color.red << 16 | color.green << 8 |
           color.blue;
}

double alpha_of(std::uint32_t pixel) {
    return (pixel >> 24) / opaque;
}

std::uint32_t laid_over(std::uint32_t pixel, Color color, double alpha) {
    // A pixel of 0 has nothing painted on it yet, so its black must not be mixed into the new
    // colour.
    if (alpha >= 1 || pixel == 0) return pack(color, alpha);
    // Colours are not premultiplied, so the new one weighs in by its part of the total. Alpha 0.5
    // over about 0.5 gives a total of 0.75 and a share of two thirds. paint skips an alpha of 0,
    // which keeps the total above 0.
    const double total = alpha + alpha_of(pixel) * (1 - alpha);
    const auto mix = [share = alpha / total](int below, int above) {
        return static_cast<std::uint8_t>(std::lround(std::lerp(below, above, share)));
    };
    const Color below = Color::rgb(pixel);
    return pack(
        {mix(below.red, color.red), mix(below.green, color.green), mix(below.blue, color.blue)},
        total);
}

std::uint32_t tinted(std::uint32_t pixel, Color tint, double alpha) {
    const auto times = [](int a, int b) { return static_cast<std::uint8_t>(a * b / 255); };
    const Color own = Color::rgb(pixel);
    return pack(
        {times(own.red, tint.red), times(own.green, tint.green), times(own.blue, tint.blue)},
        alpha_of(pixel) * alpha);
}

}  // namespace

void Picture::fill(Rect box, double radius, Color color, double alpha) {
    outline(box, radius, 0, color, alpha);
}

void Picture::outline(Rect box, double radius, double thickness, Color color, double alpha) {
    shapes_.push_back({Box{box, radius, thickness}, box, color, alpha});
}

void Picture::disc(Point centre, double radius, Color color, double alpha) {
    // The radius is half the box's side, so the four rounded corners meet in a circle.
    fill(box_of(centre).grown(radius), radius, color, alpha);
}

void Picture::line(Point from, Point to, double thickness, Color color) {
    // The round ends reach half the thickness past both points, and paint visits no pixel outside
    // the bounds.
    const Rect bounds = united(box_of(from), box_of(to)).grown(thickness / 2);
    shapes_.push_back({Line{from, to, thickness}, bounds, color, 1});
}

void Picture::arc(Point centre, double radius, double from, double to, double thickness,
                  Color color) {
    // From 0 to 45 degrees takes ceil(4.5) = 5 segments of 9 degrees each. If `to` is not above
    // `from`, the count is 0 or less and nothing is drawn.
    const auto segments = static_cast<int>(std::ceil((to - from) / degrees_per_arc_segment));
    const auto joint = [=](int n) {
        return centre + step_along(from + (to - from) * n / segments, radius);
    };
    for (int n = 0; n < segments; ++n) line(joint(n), joint(n + 1), thickness, color);
}

void Picture::triangle(Point a, Point b, Point c, Color color) {
    const Rect bounds = united(box_of(a), united(box_of(b), box_of(c)));
    shapes_.push_back({Triangle{a, b, c}, bounds, color, 1});
}

Image Picture::rasterise(Point scale, Color tint, double alpha) const {
    if (shapes_.empty()) return {};
    // Starts from a real shape, since a default Rect would stretch the image to the origin.
    Rect bounds = shapes_.front().bounds;
    for (const Shape& shape : shapes_) bounds = united(bounds, shape.bounds);

    Image image = frame_around(bounds, scale);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (const Shape& shape : shapes_) paint(shape, scale, image);
    // Done on the finished image, so that overlapping shapes fade as one and do not show through
    // each other.
    if (tint != white || alpha < 1) {
        for (std::uint32_t& pixel : image.pixels) pixel = tinted(pixel, tint, alpha);
    }
    return image;
}

// A pixel is covered by the share of it that lies inside the shape's edge.
void Picture::paint(const Shape& shape, Point scale, Image& image) {
    const Image part = frame_around(shape.bounds, scale);
    // The united bounds store a width, so their right edge can come out slightly less than the
    // shape's own. Without the limit, that could put a write past the image.
    const int right = std::min(part.left + part.width, image.left + image.width);
    const int bottom = std::min(part.top + part.height, image.top + image.height);
    const double pixels_per_unit = std::max(scale.x, scale.y);
    const auto paint_form = [&](const auto& form) {
        for (int y = part.top; y < bottom; ++y) {
            for (int x = part.left; x < right; ++x) {
                const double distance = form.distance({(x + 0.5) / scale.x, (y + 0.5) / scale.y});
                // An edge through the pixel's centre covers half of it. Half a pixel further in
                // gives 1, and half a pixel out gives 0.
                const double cover = std::min(0.5 - distance * pixels_per_unit, 1.0);
                if (cover * shape.alpha <= 0) continue;
                auto& pixel = image.pixels[(y - image.top) * image.width + (x - image.left)];
                pixel = laid_over(pixel, shape.color, cover * shape.alpha);
            }
        }
    };
    std::visit(paint_form, shape.form);
}

double Picture::Box::distance(Point p) const {
    const Point off_centre = p - box.centre();
    // Measured from the box shrunk by the radius. In a box of 10 by 10 with radius 2, the point 5
    // right of the centre gives (2, -3), and 2 - 2 = 0 puts it on the edge.
    const Point beyond{std::abs(off_centre.x) - box.width / 2 + radius,
                       std::abs(off_centre.y) - box.height / 2 + radius};
    const bool in_corner = beyond.x > 0 && beyond.y > 0;
    const double to_edge =
        (in_corner ? std::sqrt(dot(beyond, beyond)) : std::max(beyond.x, beyond.y)) - radius;
    // Folds the distance about the middle of the band. With thickness 2, depths of 0 and 2 both
    // give 0, and a depth of 1 gives -1.
    return thickness > 0 ? std::abs(to_edge + thickness / 2) - thickness / 2 : to_edge;
}

double Picture::Line::distance(Point p) const {
    return segment_distance(p, from, to) - thickness / 2;
}

double Picture::Triangle::distance(Point p) const {
    const auto left_of = [p](Point from, Point to) {
        return (to.x - from.x) * (p.y - from.y) < (to.y - from.y) * (p.x - from.x);
    };
    // Inside, the point is on the same side of all three edges, whichever way round the corners
    // were given.
    const bool inside = left_of(a, b) == left_of(b, c) && left_of(b, c) == left_of(c, a);
    const double to_edge =
        std::min({segment_distance(p, a, b), segment_distance(p, b, c), segment_distance(p, c, a)});
    return inside ? -to_edge : to_edge;
}

}  // namespace pellavint
