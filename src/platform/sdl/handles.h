/*
 * Ties SDL and SDL_ttf resources to unique_ptr, so that the overload for a pointer's type picks
 * the function that releases it, and turns an SDL failure into an exception.
 */
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace pellavint {

struct SdlDeleter {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    void operator()(char* text) const { SDL_free(text); }
};

template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

// The default argument is evaluated anew at each call, so call this before another SDL function
// can replace the error.
inline std::runtime_error no_window(const std::string& reason = SDL_GetError()) {
    return std::runtime_error("Cannot open a window: " + reason);
}

}  // namespace pellavint
