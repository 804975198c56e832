// A window of the game's size that shows one colour and wakes 60 times a second.

#include <SDL.h>

#include <chrono>
#include <thread>

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // as in the game
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Rect display{};
    SDL_GetDisplayUsableBounds(0, &display);
    SDL_Window* window =
        SDL_CreateWindow("Empty", 0, 0, display.w, display.h, SDL_WINDOW_RESIZABLE);
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    if (!surface) return 1;
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0xEE, 0xF0, 0xF5));
    SDL_UpdateWindowSurface(window);

    auto due = std::chrono::steady_clock::now();
    for (bool open = true; open;) {
        for (SDL_Event event; SDL_PollEvent(&event);) open = open && event.type != SDL_QUIT;
        std::this_thread::sleep_until(due +=
                                      std::chrono::nanoseconds(std::chrono::seconds(1)) / 60);
    }
    SDL_Quit();
}
