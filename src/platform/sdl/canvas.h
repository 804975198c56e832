#pragma once

#include "platform/sdl/stamps.h"

namespace pellavint {

// Renders draw lists onto a surface of one size, with the screen fitted into it.
// It needs no graphics card: the game's pictures are few and simple.
class Canvas {
public:
    explicit Canvas(SDL_Surface& surface);

    void render(const DrawList& list);

private:
    void look_through(const CameraWindow& camera, const DrawList& list);
    void render(const SpriteDraw& sprite);
    void render(const TextDraw& text);
    void render(const RectangleDraw& rectangle);
    void render(const StripDraw& strip);

    void fill(const SDL_Rect& box, Color color);
    void copy(const Stamp& stamp, SDL_Point at, const SDL_Rect& clip);
    SDL_Point pixel_of(Point in_room) const;
    SDL_Rect pixels_of(Rect in_room) const;

    Letterbox letterbox_;
    Owned<SDL_Renderer> renderer_;
    Stamps stamps_;

    // Of the camera window being rendered.
    CameraWindow camera_;
    SDL_Rect port_{};
    double zoom_ = 1;  // pixels per unit of the room
};

}  // namespace pellavint
