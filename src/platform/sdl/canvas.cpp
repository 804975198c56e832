/*
 * Paints a draw list onto an SDL surface, once for each visible camera. look_through() sets
 * camera_, zoom_ and port_, and the render() overloads rely on them, so they must not run before
 * it. Positions in the room become window pixels in pixel_of(), through the camera and then the
 * letterbox. Sprites and text come from stamps_ as textures made for the present zoom.
 */
#include "platform/sdl/canvas.h"

#include <algorithm>
#include <cmath>

namespace pellavint {
namespace {

constexpr Color bar_color = Color::rgb(0x0B0E16);
constexpr double farthest_pixel = 1e6;

Owned<SDL_Renderer> renderer_for(SDL_Surface& surface) {
    // A software renderer draws straight into the surface's memory, so the surface must outlive
    // it.
    Owned<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(&surface));
    if (!renderer) throw no_window();
    return renderer;
}

int rounded(double pixels) {
    // The clamp comes first because a huge value would not fit an int, and it leaves room to add
    // sizes to the result.
    return static_cast<int>(std::lround(std::clamp(pixels, -farthest_pixel, farthest_pixel)));
}

SDL_Rect shared_part(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect part{};
    // Without an overlap the result is an empty rectangle at 0, 0, which callers test with
    // SDL_RectEmpty.
    return SDL_IntersectRect(&a, &b, &part) ? part : SDL_Rect{};
}

SDL_Rect placed(const Stamp& stamp, SDL_Point at) {
    return {at.x + stamp.box.x, at.y + stamp.box.y, stamp.box.w, stamp.box.h};
}

}  // namespace

Canvas::Canvas(SDL_Surface& surface)
    : letterbox_({static_cast<double>(surface.w), static_cast<double>(surface.h)}),
      renderer_(renderer_for(surface)),
      stamps_(*renderer_) {}

void Canvas::render(const DrawList& list) {
    SDL_SetRenderDrawColor(renderer_.get(), bar_color.red, bar_color.green, bar_color.blue,
                           SDL_ALPHA_OPAQUE);
    // SDL clears the whole target whatever the clip, so the last camera's clip from the previous
    // picture does no harm.
    SDL_RenderClear(renderer_.get());
    for (const CameraWindow& camera : list.cameras) {
        if (camera.visible) look_through(camera, list);
    }
    // SDL may hold drawing back in a batch; the flush makes sure the surface has it on return.
    SDL_RenderFlush(renderer_.get());
}

void Canvas::look_through(const CameraWindow& camera, const DrawList& list) {
    // This must be set first, as pixels_of() below reads it. With a letterbox scale of 2, a port
    // 960 wide and a view 1920 wide, the zoom is 2 * 960 / 1920 = 1.
    camera_ = camera;
    zoom_ = letterbox_.scale * camera.port.width / camera.view.width;
    port_ = pixels_of(camera.view);
    SDL_RenderSetClipRect(renderer_.get(), &port_);
    fill(port_, camera.backdrop);
    for (const DrawCommand& command : list.commands) {
        std::visit([this](const auto& held) { render(held); }, command);
    }
}

void Canvas::render(const SpriteDraw& sprite) {
    const SpriteStyle& style = sprite.style;
    const Rect box = sprite.sprite->box.scaled(style.scale).moved(sprite.position);
    // A turned sprite can reach outside its unturned box, so it isn't skipped here and is left to
    // the clip.
    if (style.angle == 0 && !box.overlaps(camera_.view)) return;

    const Stamp& stamp = stamps_.sprite(*sprite.sprite, sprite.frame, style, zoom_);
    const SDL_Point at = pixel_of(sprite.position);
    if (style.angle == 0) return copy(stamp, at, port_);

    const SDL_Rect target = placed(stamp, at);
    // The stamp's box is relative to the sprite's position, so its negated corner is that position
    // within the stamp: a corner at -8, -8 gives a pivot of 8, 8.
    const SDL_Point pivot{-stamp.box.x, -stamp.box.y};
    // SDL turns clockwise for positive angles, so the sign is swapped to turn the other way.
    SDL_RenderCopyEx(renderer_.get(), stamp.texture.get(), nullptr, &target, -style.angle, &pivot,
                     SDL_FLIP_NONE);
}

void Canvas::render(const TextDraw& text) {
    const TextStyle& style = text.style;
    const SDL_Rect box = style.clip ? pixels_of(*style.clip) : port_;
    const SDL_Rect clip = shared_part(box, port_);
    if (text.text.empty() || SDL_RectEmpty(&clip)) return;

    const std::vector<std::string> lines = text_lines(text.text);
    const int height = stamps_.line_height(style.font, zoom_);
    const bool centred = style.align == Align::top_centre || style.align == Align::centre;
    const bool middled = style.align == Align::middle_left || style.align == Align::centre;
    const SDL_Point origin = pixel_of(text.position);
    // Three lines of height 20 start 30 pixels above the position.
    int y = origin.y - (middled ? height * static_cast<int>(lines.size()) / 2 : 0);
    for (const std::string& line : lines) {
        // Lines wholly outside the clip get no stamp, but still move y on.
        if (y + height > clip.y && y < clip.y + clip.h) {
            const Stamp& stamp = stamps_.text(line, style.font, style.color, zoom_);
            int x = origin.x - (centred ? stamp.box.w / 2 : 0);
            // Text too wide for the box is pushed left until its end meets the right edge. In a
            // box at 100, 200 wide, a line of 250 goes from x 100 to 50, and the clip cuts its
            // start; a shorter line stays put.
            if (style.show_end) x = std::min(x, box.x + box.w - stamp.box.w);
            copy(stamp, {x, y}, clip);
        }
        y += height;
    }
}

void Canvas::render(const RectangleDraw& rectangle) {
    fill(pixels_of(rectangle.box), rectangle.color);
}

void Canvas::render(const StripDraw& strip) {
    const Stamp& stamp = stamps_.sprite(*strip.sprite, strip.frame, {}, zoom_);
    const auto vertex = [&](std::size_t n) {
        const SDL_Point at = pixel_of(strip.vertices[n].position);
        const Point texture = strip.vertices[n].texture;
        const auto within = [](double share) { return std::clamp<float>(share, 0, 1); };
        return SDL_Vertex{{static_cast<float>(at.x), static_cast<float>(at.y)},
                          {255, 255, 255, SDL_ALPHA_OPAQUE},
                          {within(texture.x), within(texture.y)}};
    };
    // Each vertex from the third on makes a triangle with the two before it: four give 0, 1, 2 and
    // 1, 2, 3. Fewer than three draw nothing.
    for (std::size_t n = 2; n < strip.vertices.size(); ++n) {
        const SDL_Vertex triangle[] = {vertex(n - 2), vertex(n - 1), vertex(n)};
        SDL_RenderGeometry(renderer_.get(), stamp.texture.get(), triangle, 3, nullptr, 0);
    }
}

void Canvas::fill(const SDL_Rect& box, Color color) {
    if (SDL_RectEmpty(&box)) return;
    SDL_SetRenderDrawColor(renderer_.get(), color.red, color.green, color.blue, SDL_ALPHA_OPAQUE);
    SDL_RenderFillRect(renderer_.get(), &box);
}

void Canvas::copy(const Stamp& stamp, SDL_Point at, const SDL_Rect& clip) {
    const SDL_Rect whole = placed(stamp, at);
    const SDL_Rect target = shared_part(whole, clip);
    if (SDL_RectEmpty(&target)) return;
    // The source is cut by as much as the target, so nothing is stretched. A stamp 50 wide at x
    // -10, clipped at 0, has its columns from 10 on copied, 40 wide.
    const SDL_Rect source{target.x - whole.x, target.y - whole.y, target.w, target.h};
    SDL_RenderCopy(renderer_.get(), stamp.texture.get(), &source, &target);
}

// Everything stands on whole pixels, so a stamp is copied as it is and stays sharp.
SDL_Point Canvas::pixel_of(Point in_room) const {
    const Point in_window = letterbox_.to_window(camera_.to_screen(in_room));
    return {rounded(in_window.x), rounded(in_window.y)};
}

SDL_Rect Canvas::pixels_of(Rect in_room) const {
    // Both corners are rounded and the size is their difference, so boxes that touch in the room
    // touch in pixels. Edges that fall at 0, 10.4 and 20.8 become 0, 10 and 21, which gives widths
    // of 10 and 11 without a gap.
    const SDL_Point from = pixel_of(in_room.corner());
    const SDL_Point to = pixel_of({in_room.right(), in_room.bottom()});
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

}  // namespace pellavint
