#pragma once

#include <array>
#include <string_view>

#include "lobby/lobby_state.h"

namespace pellavint {

// The last few chat lines, and the look of the box that shows them.
struct ChatHistory {
    static constexpr std::size_t maxline = 5;

    void add(ChatLine newest);
    void draw(DrawList& draw, Point corner, std::string_view input_line) const;

    std::array<ChatLine, maxline> lines;  // oldest first
};

}  // namespace pellavint
