#pragma once

#include <map>
#include <span>
#include <tuple>

#include "platform/draw/draw_list.h"
#include "platform/sdl/handles.h"

namespace pellavint {

// Compiled in from the font files.
std::span<const unsigned char> roboto_regular();
std::span<const unsigned char> roboto_medium();

// A sprite's frame or a line of text, rasterised at the size and in the colour it is shown in.
struct Stamp {
    Owned<SDL_Texture> texture;  // null if there is nothing to see
    SDL_Rect box{};              // in pixels from its origin
};

// Keeps stamps, so that drawing a frame is mostly copying. A stamp is good until the next call.
class Stamps {
public:
    explicit Stamps(SDL_Renderer& renderer) : renderer_(renderer) {}

    // `zoom` is pixels per unit of the room.
    const Stamp& sprite(const Sprite& sprite, int frame, const SpriteStyle& style, double zoom);
    const Stamp& text(const std::string& line, Font font, Color color, double zoom);
    int line_height(Font font, double zoom);

private:
    using SpriteKey = std::tuple<std::uintptr_t, int, Color, double, double, double>;
    using FontKey = std::tuple<Weight, int, unsigned>;
    using TextKey = std::tuple<std::string, FontKey, Color>;

    static FontKey key_of(Font font, double zoom);
    TTF_Font* open(const FontKey& key);
    Stamp stamp_of(SDL_Surface* surface, SDL_Point corner);
    void forget_all_when_full();

    SDL_Renderer& renderer_;
    std::map<SpriteKey, Stamp> sprites_;
    std::map<TextKey, Stamp> texts_;
    std::map<FontKey, Owned<TTF_Font>> fonts_;
    std::size_t bytes_held_ = 0;
};

}  // namespace pellavint
