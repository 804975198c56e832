/*
 * Opens the program's window, collects its input and shows draw lists on its surface. take_input
 * hands window events to Parts::notice, which drops the canvas when its surface is gone and
 * forgets the shown list when the picture has to be painted again. show then makes a new canvas if
 * there is none, and skips a list equal to the one on show. show_message runs a loop of its own
 * over these same two methods until the message is dismissed or the window closed.
 */
#include "platform/sdl/window.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "platform/message_box.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/input_events.h"

namespace pellavint {
namespace {

// Left to itself, SDL would make do with a driver that shows nothing when there is no display.
std::string drivers_worth_trying() {
    // SDL tries the names in a comma-separated list from left to right, so its own order of
    // preference is kept.
    std::string list;
    for (int n = 0; n < SDL_GetNumVideoDrivers(); ++n) {
        const std::string driver = SDL_GetVideoDriver(n);
        const bool blind = driver == "offscreen" || driver == "dummy" || driver == "evdev";
        // Without that folder Wayland cannot work, and says so on standard error.
        const bool hopeless = driver == "wayland" && !SDL_getenv("XDG_RUNTIME_DIR");
        if (!blind && !hopeless) list += (list.empty() ? "" : ",") + driver;
    }
    return list;
}

class Libraries {
public:
    Libraries() {
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        // Otherwise SDL asks the window manager to suspend compositing for this window, as if it
        // were a full-screen game.
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // SDL_Init chooses the driver, so the hint has to be there before it.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers_worth_trying().c_str());
        // SDL_ttf reports through SDL's error too, so no_window finds the reason for either
        // failure.
        if (SDL_Init(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) throw no_window();
        // X11 takes our pixels as they are; going through OpenGL would only cost memory and time.
        if (SDL_GetCurrentVideoDriver() == std::string_view("x11")) {
            // SDL reads this hint when it makes the window's surface, so it is still in time here.
            SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        }
    }
    Libraries(const Libraries&) = delete;
    Libraries& operator=(const Libraries&) = delete;
    ~Libraries() {
        TTF_Quit();
        SDL_Quit();
    }
};

SDL_Rect largest_screen_in(const SDL_Rect& area) {
    const Letterbox fit({static_cast<double>(area.w), static_cast<double>(area.h)});
    // The offsets count from the area's corner, which is not at 0,0 if, say, a panel takes up the
    // top of the display.
    return {area.x + static_cast<int>(fit.offset.x), area.y + static_cast<int>(fit.offset.y),
            static_cast<int>(std::lround(screen.width * fit.scale)),
            static_cast<int>(std::lround(screen.height * fit.scale))};
}

Owned<SDL_Window> open_window(const char* title) {
    // This size stands if SDL cannot tell the usable bounds.
    SDL_Rect area{0, 0, static_cast<int>(screen.width), static_cast<int>(screen.height)};
    SDL_GetDisplayUsableBounds(0, &area);
    SDL_Rect place = largest_screen_in(area);
    Owned<SDL_Window> window(SDL_CreateWindow(title, place.x, place.y, place.w, place.h,
                                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw no_window();

    // Only an open window knows how much its frame takes, and it learns that through an event.
    SDL_PumpEvents();
    int top = 0, left = 0, bottom = 0, right = 0;
    // The sizes are 0 where SDL cannot tell them, and the window then stays as it was opened.
    SDL_GetWindowBordersSize(window.get(), &top, &left, &bottom, &right);
    if (top + left + bottom + right > 0) {
        // SDL places the inside of a window, with the frame around it. With a title bar of 30 and
        // borders of 5 on the other sides, an area of 1920 by 1040 at 0,0 shrinks to 1910 by 1005
        // at 5,30.
        place = largest_screen_in(
            {area.x + left, area.y + top, area.w - left - right, area.h - top - bottom});
        SDL_SetWindowSize(window.get(), place.w, place.h);
        SDL_SetWindowPosition(window.get(), place.x, place.y);
    }
    return window;
}

}  // namespace

struct Window::Parts {
    explicit Parts(const char* title) : window(open_window(title)) {}

    // Measured in window units, as mouse positions are. On a high-DPI display the window may have
    // more pixels than that.
    Letterbox letterbox() const {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(window.get(), &width, &height);
        return Letterbox({static_cast<double>(width), static_cast<double>(height)});
    }

    void notice(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) canvas.reset();  // its surface is gone
        // Forgetting the list makes the next show draw it even if it has not changed.
        if (event.event == SDL_WINDOWEVENT_EXPOSED || !canvas) shown.reset();
    }

    // The order matters: SDL must run before the window opens, and as members go in reverse, the
    // canvas goes before its window and the libraries go last.
    Libraries libraries;
    Owned<SDL_Window> window;
    std::optional<Canvas> canvas;
    std::optional<DrawList> shown;
};

Window::Window(const char* title) : parts_(std::make_unique<Parts>(title)) {}

Window::~Window() = default;

std::vector<InputEvent> Window::take_input() {
    std::vector<InputEvent> input;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_WINDOWEVENT) parts_->notice(event.window);
        if (auto meant = to_input_event(event, parts_->letterbox())) input.push_back(*meant);
    }
    return input;
}

void Window::show(const DrawList& list) {
    SDL_Window* window = parts_->window.get();
    // A minimised window does not record the list, so the same one is still drawn by a later call
    // once the window is back.
    if (parts_->shown == list || (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0) return;
    if (!parts_->canvas) {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        if (!surface) throw no_window();
        parts_->canvas.emplace(*surface);
    }
    parts_->canvas->render(list);
    SDL_UpdateWindowSurface(window);
    parts_->shown = list;
}

void Window::show_message(const std::string& text) {
    // The message gets the picture last shown to go with it, or an empty one if there was none.
    ModalMessage message(text, parts_->shown.value_or(DrawList()));
    while (!message.dismissed()) {
        show(message.picture());
        // Given null, SDL waits for an event but leaves it in the queue, where take_input finds
        // it.
        SDL_WaitEvent(nullptr);
        for (const InputEvent& event : take_input()) {
            message.take(event);
            if (!std::holds_alternative<WindowClosed>(event)) continue;
            // take_input has removed the original from the queue, so an equal event takes its
            // place.
            SDL_Event again{.type = SDL_QUIT};  // that is for the game to act on
            SDL_PushEvent(&again);
            return;
        }
    }
}

std::filesystem::path user_data_folder(const char* program_name) {
    const Owned<char> folder(SDL_GetPrefPath(nullptr, program_name));
    if (!folder) return ".";
    const std::string_view utf8 = folder.get();
    // A path made from char8_t is read as UTF-8 on each system, while plain char would be read in
    // the local code page on Windows.
    return std::u8string(utf8.begin(), utf8.end());
}

}  // namespace pellavint
