/*
 * Opens the window, starts one Machine and loops until it has ended: take the input, run a frame,
 * show its draw list, sleep until the clock's next frame. An exception is logged and becomes a
 * failing exit code.
 */
#include <cstdlib>
#include <exception>
#include <thread>

#include "app/machine.h"
#include "platform/frame_clock.h"
#include "platform/sdl/window.h"

namespace pellavint {
namespace {

constexpr const char* program_name = "Pellavint";

void play() {
    Window window(program_name);
    // message_box refers to the window, which is declared first and so outlives the machine.
    Machine machine({.data_folder = user_data_folder(program_name),
                     .message_box = [&](const std::string& text) { window.show_message(text); }});
    FrameClock clock(FrameClock::Clock::now());
    while (true) {
        machine.run_frame(window.take_input());
        if (machine.ended()) return;
        window.show(machine.world().draw_list());
        std::this_thread::sleep_until(clock.next_frame(FrameClock::Clock::now()));
    }
}

}  // namespace
}  // namespace pellavint

int main() {
    try {
        pellavint::play();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        pellavint::log_to_standard_error(error.what());
        return EXIT_FAILURE;
    }
}
