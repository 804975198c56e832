#pragma once

#include <algorithm>
#include <cstdlib>

#include "support/raw_peer.h"

// A fuzzer's input is a script of steps. Each is a byte that says how, a 16-bit length, and that
// many bytes to send.

namespace pellavint {

inline constexpr std::size_t step_header_size = 3;

template <class Perform>
void for_each_step(Bytes script, Perform perform) {
    constexpr int most_steps = 16;
    for (int steps = 0; steps < most_steps && script.size() >= step_header_size; ++steps) {
        const Bytes rest = script.subspan(step_header_size);
        const std::size_t size = std::min<std::size_t>(script[1] | script[2] << 8, rest.size());
        perform(script[0], rest.first(size));
        script = rest.subspan(size);
    }
}

// Does with the frame's text what the front end does.
inline void read_draw_list(Player& player) {
    for (const std::string& text : player.texts()) text_lines(text);
}

inline void require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace pellavint
