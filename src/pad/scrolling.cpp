/*
 * Moves the pad's camera window and the marker by way of the scroll anchor. Others set scroll_x
 * and scroll_pieces; the anchor's next step wraps the position, goes there and can be hit until
 * the step after.
 */
#include "pad/scrolling.h"

#include <cmath>

#include "art/control_sprites.h"
#include "core/rooms.h"
#include "pad/pad_layout.h"

namespace pellavint {

std::optional<Rect> object_game_scroll2::hit_area() const {
    if (!just_arrived_) return std::nullopt;
    return anchor_cell_in_slot.moved(position);
}

void object_game_scroll2::on_create() {
    pad_.scroll_x = position.x;
    arrive();
}

void object_game_scroll2::on_step() {
    if (pad_.scroll_x < 0) pad_.scroll_x = last_scroll_position;
    if (pad_.scroll_x > last_scroll_position) pad_.scroll_x = 0;
    just_arrived_ = false;
    if (pad_.scroll_pieces) arrive();
}

void object_game_scroll2::arrive() {
    pad_.scroll_pieces = false;
    position.x = pad_.scroll_x;
    just_arrived_ = !delay_draw;
    // At 288 the view starts at 107, which puts the slot 181 in from its left edge.
    world().cameras[pad_camera].view.x = position.x - slot_on_screen_x;
}

void object_game_scroll2::on_draw(DrawList& draw) {
    const double slot = pad_.scroll_x / slot_size;
    // 432 is slot 3, marked at x 72; a position between slots or the empty last slot has no icon
    // to mark.
    if (delay_draw || slot != std::floor(slot) || slot < 0 || slot >= piece_count) return;
    draw.sprite(sprite_pad_selection, 0, {slot * mini_slot_size, mini_row_y});
}

void object_game_scroll::on_create() {
    constexpr double start_x = 1504;
    position.x = start_x;
}

void object_game_scroll::on_mouse_over(Mouse event) {
    if (event == Mouse::left_held) chase_pointer();
}

void object_game_scroll::chase_pointer() {
    move_towards({world().pointer().x, position.y}, frame_rate);
}

}  // namespace pellavint
