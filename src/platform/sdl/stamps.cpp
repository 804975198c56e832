/*
 * Rasterises sprite frames and lines of text into textures and keeps them in maps, keyed by what
 * they show and how. A lookup that misses first makes room, then draws a surface, which stamp_of
 * turns into a texture while adding its estimated size to bytes_held_. When that sum reaches a
 * budget that depends on the output size, sprites and texts are dropped together. Fonts have a map
 * and a limit of their own.
 */
#include "platform/sdl/stamps.h"

#include <algorithm>
#include <cmath>

namespace pellavint {
namespace {

constexpr std::size_t least_budget = 4 << 20;
constexpr std::size_t windows_of_budget = 2;  // enough for any one picture, with room to spare
constexpr std::size_t bytes_per_pixel = 4;
constexpr std::size_t bytes_per_entry = 512;  // so that empty stamps count too
constexpr std::size_t most_fonts = 16;
constexpr double longest_side = 8192;
constexpr double points_per_inch = 72;

}  // namespace

const Stamp& Stamps::sprite(const Sprite& sprite, int frame, const SpriteStyle& style,
                            double zoom) {
    const Point scale = style.scale * zoom;
    // A sprite is known by its address, so it must stay in place and unchanged while its stamps
    // are kept. Style scale and zoom count as one product: 2 at zoom 1.5 shares a stamp with 3 at
    // zoom 1.
    const SpriteKey key{reinterpret_cast<std::uintptr_t>(&sprite),
                        frame,
                        style.tint,
                        style.alpha,
                        scale.x,
                        scale.y};
    if (const auto found = sprites_.find(key); found != sprites_.end()) return found->second;

    // This has to happen before the new stamp is stored, or it could destroy the very stamp whose
    // reference is returned.
    forget_all_when_full();
    // A box 100 units wide passes at scale 80, with 8000 pixels, but not at 82, with 8200. What
    // fails gets an empty stamp, which is kept like any other.
    const bool drawable = scale.x > 0 && sprite.box.width * scale.x < longest_side && scale.y > 0 &&
                          sprite.box.height * scale.y < longest_side;
    Image image;
    if (drawable) image = sprite.picture(frame).rasterise(scale, style.tint, style.alpha);
    // The surface borrows the image's pixels, so the image is declared first and destroyed last.
    const Owned<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        image.pixels.data(), image.width, image.height, 32,
        image.width * static_cast<int>(bytes_per_pixel), SDL_PIXELFORMAT_ARGB8888));
    return sprites_[key] = stamp_of(surface.get(), {image.left, image.top});
}

const Stamp& Stamps::text(const std::string& line, Font font, Color color, double zoom) {
    const TextKey key{line, key_of(font, zoom), color};
    if (const auto found = texts_.find(key); found != texts_.end()) return found->second;

    forget_all_when_full();
    TTF_Font* face = open(key_of(font, zoom));
    const SDL_Color ink{color.red, color.green, color.blue, SDL_ALPHA_OPAQUE};
    const Owned<SDL_Surface> surface(face ? TTF_RenderUTF8_Blended(face, line.c_str(), ink)
                                          : nullptr);
    return texts_[key] = stamp_of(surface.get(), {});
}

int Stamps::line_height(Font font, double zoom) {
    TTF_Font* face = open(key_of(font, zoom));
    return face ? TTF_FontHeight(face) : 0;
}

// A font's size is a whole number of points, so the zoom goes into the resolution.
Stamps::FontKey Stamps::key_of(Font font, double zoom) {
    // Zoom 1.5 gives 108 dots per inch, at which 12 points are 18 pixels. A tiny zoom still gives
    // 1.
    return {font.weight, static_cast<int>(font.size),
            static_cast<unsigned>(std::max(1L, std::lround(points_per_inch * zoom)))};
}

TTF_Font* Stamps::open(const FontKey& key) {
    if (const auto found = fonts_.find(key); found != fonts_.end()) return found->second.get();
    // Text stamps have textures of their own and outlast their font, but a pointer returned
    // earlier does not survive this.
    if (fonts_.size() >= most_fonts) fonts_.clear();

    const auto [weight, points, dpi] = key;
    const auto file = weight == Weight::regular ? roboto_regular() : roboto_medium();
    // SDL_ttf reads from these bytes for as long as the font is open. With freesrc set it also
    // closes the stream, even if opening fails.
    SDL_RWops* source = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
    Owned<TTF_Font> font(TTF_OpenFontDPIRW(source, /*freesrc=*/1, points, dpi, dpi));
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    // A failure is stored as null, so the font is not tried again until the map is cleared.
    return (fonts_[key] = std::move(font)).get();
}

Stamp Stamps::stamp_of(SDL_Surface* surface, SDL_Point corner) {
    bytes_held_ += bytes_per_entry;
    if (!surface || surface->w == 0 || surface->h == 0) return {};
    // A stamp of 100 by 20 pixels adds 8000 bytes to the 512 for its entry.
    bytes_held_ += bytes_per_pixel * surface->w * surface->h;
    return {Owned<SDL_Texture>(SDL_CreateTextureFromSurface(&renderer_, surface)),
            {corner.x, corner.y, surface->w, surface->h}};
}

// What is still in use comes back within one frame.
void Stamps::forget_all_when_full() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    // An output of 1920 by 1080 takes 8294400 bytes, so the budget is 16588800. For 640 by 480
    // twice the window is 2457600, and the least budget of 4194304 applies.
    const std::size_t window_bytes = bytes_per_pixel * width * height;
    if (bytes_held_ < std::max(least_budget, windows_of_budget * window_bytes)) return;
    sprites_.clear();
    texts_.clear();
    bytes_held_ = 0;
}

}  // namespace pellavint
