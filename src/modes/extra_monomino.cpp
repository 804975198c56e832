/*
 * Lets the player carry an extra one-cell piece from the pad to the board. Holding the left button
 * over it takes the shared Piece_selected lock, on_step then ties it to the pointer, and a left
 * press tries to drop it. The board is given a PieceId::Single, while the turn data carries the
 * piece's own unit_id.
 */
#include "modes/extra_monomino.h"

#include "art/fonts.h"
#include "core/turn_data.h"
#include "pad/carrying.h"
#include "pad/piece_sprites.h"
#include "platform/world.h"

namespace pellavint {
namespace {

// The two before it stay at the depth they were carried at.
constexpr PieceId first_to_sink{23};
constexpr int sunken_depth = -1;

constexpr Point asterisk_offset{3, 4};

}  // namespace

std::optional<Rect> object_Place_SingleN::hit_area() const {
    return view_box(PieceId::Single, rotation_view).moved(position).grown(hit_margin);
}

void object_Place_SingleN::on_mouse_over(Mouse event) {
    // The lock is shared through PadState, so no second piece is picked up while one is carried.
    if (event != Mouse::left_held || pad_.Piece_selected) return;
    selected = pad_.Piece_selected = true;
    depth = carried_depth;
}

void object_Place_SingleN::on_mouse_anywhere(Mouse event) {
    if (event == Mouse::left_press && selected) drop();
    if (event == Mouse::right_press) let_go();
}

// A refused drop keeps the pick-up lock, unlike a pad piece's.
void object_Place_SingleN::drop() {
    if (drop_on_board(game_, PieceId::Single, rotation_view, world().pointer()) != Drop::placed)
        return;
    // The lock outlives this instance and has to be released before it is destroyed, or nothing
    // could be picked up afterwards.
    pad_.Piece_selected = false;
    script_send_turn_data(game_, game_.session.my_client_id, unit_id);
    destroy();
}

void object_Place_SingleN::let_go() {
    selected = pad_.Piece_selected = false;
    if (unit_id >= first_to_sink) depth = sunken_depth;
}

void object_Place_SingleN::on_step() {
    if (selected) position = world().pointer() - grip;
    if (placed_by_computer(game_, PieceId::Single)) destroy();
}

void object_Place_SingleN::on_draw(DrawList& draw) {
    draw.sprite(sprite_piece(PieceId::Single), rotation_view, position,
                {.tint = game_.match.set_color});
    draw.text("*", position + asterisk_offset, {font_small});
}

}  // namespace pellavint
