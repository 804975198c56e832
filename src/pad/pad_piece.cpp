/*
 * Takes a piece from its slot in the pad to the board. A held button picks it up, each step moves
 * it with the pointer, and a press offers it to the board, which ignores it, refuses it or ends
 * its time in the pad. Piece_selected stops a second pick-up while it is set, and last_unit names
 * the piece touched last, which the rotate buttons turn. However a piece is destroyed, its mini
 * icon goes with it.
 */
#include "pad/pad_piece.h"

#include "art/control_sprites.h"
#include "core/turn_data.h"
#include "pad/carrying.h"
#include "pad/pad_layout.h"
#include "pad/piece_sprites.h"
#include "pad/scrolling.h"
#include "platform/world.h"

namespace pellavint {
namespace {

constexpr double enlarged_scale = 1.5;  // makes a piece's cells as large as the board's

// The few ways in which a piece differs from the others.
struct Quirks {
    bool keeps_depth = false;        // a pick-up does not lift it above the rest
    bool drops_over_itself = false;  // and not on a press anywhere
    bool sized_by_carrying = false;  // enlarged exactly while carried, and never hidden
    bool never_clicked = false;      // so never enlarged or hidden
    bool marks_seventh_slot = false;
};

constexpr Quirks quirks_of(PieceId piece) {
    switch (piece) {
        case PieceId::Lnub: return {.marks_seventh_slot = true};
        case PieceId::_5M: return {.keeps_depth = true};
        case PieceId::Z5: return {.keeps_depth = true, .sized_by_carrying = true};
        case PieceId::Box: return {.drops_over_itself = true};
        case PieceId::Single: return {.never_clicked = true};
        default: return {};
    }
}

constexpr Point seventh_slot_mark{6 * slot_size, 622};

int sign_of(double value) {
    return value > 0 ? 1 : value < 0 ? -1 : 0;
}

}  // namespace

object_Place::object_Place(Game& game, PadState& pad, PieceId piece)
    : unit_id(piece), rotation_max(sprite_piece(piece).frames - 1), game_(game), pad_(pad) {}

void object_Place::turn(int steps) {
    const int views = rotation_max + 1;
    // The remainder of a negative number is negative, so the views are added once more: with 4
    // views, one step back from 0 gives -1, then 3.
    rotation_view = ((rotation_view + steps) % views + views) % views;
}

std::optional<Rect> object_Place::hit_area() const {
    return view_box(unit_id, rotation_view).scaled(shown_scale()).moved(position).grown(hit_margin);
}

void object_Place::on_create() {
    home_ = position;
    dest_ = world().pointer();
    collision_partner = is_a<object_game_scroll2>;
}

void object_Place::on_destroy() {
    pad_.last_unit = {};
    world().for_each<object_mini>([this](object_mini& icon) {
        if (icon.piece == unit_id) icon.destroy();
    });
}

void object_Place::on_mouse_over(Mouse event) {
    if (event == Mouse::left_held && !game_.session.show_game_keyboard) pick_up();
    if (event == Mouse::left_press && quirks_of(unit_id).drops_over_itself) drop();
}

void object_Place::on_mouse_anywhere(Mouse event) {
    if (event == Mouse::left_press && !quirks_of(unit_id).drops_over_itself) drop();
    if (event == Mouse::wheel_down && selected) turn(1);
    if (event == Mouse::wheel_up && selected) turn(-1);
    // This needs no piece in hand: one that was put down elsewhere goes home too.
    if (event == Mouse::right_press) {
        rotation_view = 0;
        go_home();
    }
}

void object_Place::on_step() {
    if (quirks_of(unit_id).marks_seventh_slot && pad_.scroll_x == seventh_slot_mark.x) {
        world().draw_list().sprite(sprite_pad_selection, 0, seventh_slot_mark);
    }
    // Tests where the last step left the piece; once let go here, it no longer follows the pointer
    // below.
    leave_hand_beyond_board();

    const Point pointer = world().pointer();
    // dest_ must still hold the last step's pointer here, or no movement would be seen.
    if (selected && pad_.finger_rotate == 1) swipe(pointer - dest_);
    dest_ = pointer;
    if (selected) position = pointer - grip;

    if (placed_by_computer(game_, unit_id)) destroy();
}

void object_Place::on_draw(DrawList& draw) {
    // Hidden once it has been clicked and is neither in hand nor the one touched last.
    const bool hidden = clicked && !enlarged() && !quirks_of(unit_id).sized_by_carrying;
    if (hidden) return;
    draw.sprite(sprite_piece(unit_id), rotation_view, position,
                {.tint = game_.match.set_color, .scale = shown_scale()});
    draw.sprite(sprite_build_point3, 0, position, {.scale = shown_scale()});
}

void object_Place::pick_up() {
    const Quirks quirks = quirks_of(unit_id);
    if (pad_.Piece_selected) {
        // The carried piece itself gets here too: its first held event takes the lock, and the
        // next finds it taken and sets clicked, which enlarges the piece.
        clicked = !quirks.never_clicked;
        return;
    }
    selected = true;
    pad_.Piece_selected = true;
    if (!quirks.keeps_depth) depth = carried_depth;
}

void object_Place::drop() {
    if (!selected) return;
    const Drop result = drop_on_board(game_, unit_id, rotation_view, world().pointer());
    if (result == Drop::ignored) return;

    pad_.Piece_selected = false;
    if (result == Drop::refused) {
        touch();  // and it stays in hand
        return;
    }
    script_send_turn_data(game_, game_.session.my_client_id, unit_id);
    destroy();
}

void object_Place::let_go() {
    selected = false;
    pad_.Piece_selected = false;
    touch();
}

void object_Place::go_home() {
    let_go();
    position = home_;
    clicked = false;
    on_board = false;
}

// Carried off the top of the board it is put down there; carried off the bottom it goes home.
void object_Place::leave_hand_beyond_board() {
    const Board& board = game_.board;
    const double last_row_y = board.corner_of({0, board.SizeOf}).y;
    // The pad lies below the board, so a piece just picked up is already past the bottom edge.
    // on_board keeps it from being sent home before it has reached the board.
    if (position.y < last_row_y) on_board = true;
    if (!selected) return;

    if (position.y < board.pell_boardY - board.CellSize / 2) {
        let_go();
        position.y += board.CellSize;
    } else if (position.y > last_row_y + board.CellSize / 2 && on_board) {
        go_home();
    }
}

// Right and up each make a step forward, left and down each a step back.
void object_Place::swipe(Point moved) {
    // Only the direction counts, not the distance: right and up together give 1 - (-1), two steps,
    // while right and down cancel out.
    turn(sign_of(moved.x) - sign_of(moved.y));
}

bool object_Place::enlarged() const {
    if (quirks_of(unit_id).sized_by_carrying) return selected;
    return clicked && (selected || pad_.last_unit.get() == this);
}

Point object_Place::shown_scale() const {
    return Point{1, 1} * (enlarged() ? enlarged_scale : 1);
}

Point object_mini::place_of(PieceId piece) {
    const Rect slot{mini_slot_size * static_cast<int>(piece), mini_row_y, mini_slot_size,
                    mini_slot_size};
    // The origin is the anchor cell's corner, not the picture's middle. For piece 2 the slot's
    // centre is 60, 956; a box centred on 16, 8 puts the origin at 56, 954.
    return slot.centre() - view_box(piece, 0).centre() * mini_scale;
}

void object_mini::on_draw(DrawList& draw) {
    draw.sprite(sprite_piece(piece), 0, position,
                {.tint = game_.match.set_color, .scale = {mini_scale, mini_scale}});
}

void remove_from_pad(World& world, PieceId piece) {
    world.for_each<object_Place>([piece](object_Place& in_pad) {
        if (in_pad.unit_id == piece) in_pad.destroy();
    });
}

}  // namespace pellavint
