/*
 * The pad's buttons and check box work through the shared PadState: scrolling sets scroll_x and a
 * flag for the scroll anchor, and the rotate buttons turn the piece in last_unit. The swipe option
 * is read from the settings on creation and written back when the room ends.
 */
#include "pad/pad_controls.h"

#include "core/rooms.h"
#include "core/settings.h"
#include "pad/pad_layout.h"
#include "pad/pad_piece.h"
#include "pad/scrolling.h"

namespace pellavint {

void ArrowButton::scroll(int slots) {
    pad.scroll_x += slots * slot_size;
    pad.scroll_pieces = true;
}

void ArrowButton::turn_last_unit(int steps) {
    if (pad.last_unit) pad.last_unit->turn(steps);
}

void ArrowButton::on_draw(DrawList& draw) {
    MatchButton::on_draw(draw);
    draw.sprite(sprite_arrows, arrow_, screen_fixed(*this));
}

// From the last position, L, this asks for L + 288, which the anchor wraps to 0; the alarm then
// asks for -144, which wraps to L again. The anchor's step must come between the two.
void object_scroll_right::on_click() {
    scroll(2);
    hide_marker(true);
    set_alarm(0, 1);
}

void object_scroll_right::on_alarm(int) {
    scroll(-1);
    hide_marker(false);
}

// The flag also keeps the slot passed halfway from changing last_unit.
void object_scroll_right::hide_marker(bool hidden) {
    world().for_each<object_game_scroll2>([=](auto& anchor) { anchor.delay_draw = hidden; });
}

void object_swipe_rotation::on_create() {
    sprite = &sprite_check_box;
    pad_.finger_rotate = settings(world()).read_number(swipe_setting, 0);
}

void object_swipe_rotation::on_mouse_over(Mouse event) {
    int& option = pad_.finger_rotate;
    // Stored values other than 0 and 1 are left as they are.
    if (event == Mouse::left_release && (option == 0 || option == 1)) option = 1 - option;
}

void object_swipe_rotation::on_draw(DrawList& draw) {
    draw_check_box(draw, position, pad_.finger_rotate == 1 ? 1 : 0, "Swipe Rotation");
}

void object_swipe_rotation::on_room_end() {
    settings(world()).write_number(swipe_setting, pad_.finger_rotate);
}

void draw_check_box(DrawList& draw, Point at, int frame, std::string_view label) {
    constexpr Point label_offset{24, 1};
    draw.sprite(sprite_check_box, frame, at);
    draw.text(label, at + label_offset, {.font = font_label});
}

}  // namespace pellavint
