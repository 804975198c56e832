/*
 * Keeps the newest chat lines in a fixed array and draws them, oldest on top, above the line being
 * typed.
 */
#include "lobby/chat_history.h"

#include <algorithm>

#include "art/control_sprites.h"
#include "art/fonts.h"

namespace pellavint {
namespace {

constexpr Point first_line{10, 6};
constexpr double line_height = 14;
// Five lines of 14 take 70, so the input line starts 2 below them. A change to maxline or
// line_height needs a new offset here.
constexpr Point input_offset{0, 72};
constexpr double text_width = 298;

}  // namespace

void ChatHistory::add(ChatLine newest) {
    // Drops the oldest line and frees the last slot, which the next statement fills.
    std::shift_left(lines.begin(), lines.end(), 1);
    lines.back() = std::move(newest);
}

void ChatHistory::draw(DrawList& draw, Point corner, std::string_view input_line) const {
    draw.sprite(sprite_client_chat_box, 1, corner, {.alpha = 0.5});

    const Point top = corner + first_line;
    const Rect history_area{top.x, top.y, text_width, maxline * line_height + 1};
    Point at = top;
    for (const ChatLine& entry : lines) {
        draw.text(entry.line, at, {.font = font_text_box, .clip = history_area});
        at.y += line_height;
    }

    at = top + input_offset;
    const Rect input_area{at.x, at.y, text_width, line_height + 1};
    draw.text(input_line, at, {.font = font_text_box, .clip = input_area, .show_end = true});
}

}  // namespace pellavint
