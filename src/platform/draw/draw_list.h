#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/camera.h"
#include "platform/draw/sprite.h"
#include "platform/draw/text.h"

namespace pellavint {

struct SpriteStyle {
    Color tint = white;
    double alpha = 1;
    Point scale{1, 1};  // above 0, or nothing shows
    double angle = 0;   // degrees counterclockwise, about the origin

    friend bool operator==(const SpriteStyle&, const SpriteStyle&) = default;
};

struct SpriteDraw {
    const Sprite* sprite = nullptr;
    int frame = 0;
    Point position;
    SpriteStyle style;

    friend bool operator==(const SpriteDraw&, const SpriteDraw&) = default;
};

struct TextDraw {
    std::string text;
    Point position;
    TextStyle style;

    friend bool operator==(const TextDraw&, const TextDraw&) = default;
};

struct RectangleDraw {
    Rect box;
    Color color;

    friend bool operator==(const RectangleDraw&, const RectangleDraw&) = default;
};

struct Vertex {
    Point position;
    Point texture;  // from 0 to 1 across the sprite's frame

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

// A triangle strip: every three vertices in a row make a triangle.
struct StripDraw {
    const Sprite* sprite = nullptr;
    int frame = 0;
    std::vector<Vertex> vertices;

    friend bool operator==(const StripDraw&, const StripDraw&) = default;
};

using DrawCommand = std::variant<SpriteDraw, TextDraw, RectangleDraw, StripDraw>;

// One frame's picture as data, in room coordinates, later commands on top. The front end
// renders it through each visible camera window; tests read it as it is.
struct DrawList {
    void sprite(const Sprite& sprite, int frame, Point position, const SpriteStyle& style = {});
    void text(std::string_view text, Point position, const TextStyle& style);
    void rectangle(Rect box, Color color);
    void strip(const Sprite& sprite, int frame, std::vector<Vertex> vertices);

    std::vector<DrawCommand> commands;
    Cameras cameras;

    friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace pellavint
