/*
 * Shows the lobby's board and turn-time choices, lets the host change them, and sends each choice
 * to the connected players. A list box holds a reference to its session value: on_create fills it
 * from the settings unless the host's options have come in, a press opens the rows, a release on a
 * row writes the value and sends it, and the end of the room stores it. The check box instead
 * sends its choice and takes back what the session holds whenever it is drawn. Sending goes
 * through the lobby's server handle, so on a guest it does nothing.
 */
#include "lobby/options.h"

#include <algorithm>

#include "art/cell_sprites.h"
#include "core/layouts.h"
#include "core/settings.h"
#include "lobby/server.h"
#include "pad/pad_controls.h"

namespace pellavint {
namespace {

using Row = OptionListBox::Row;

// Each value must equal its row's index, because the board list's caption uses game_board as an
// index into this table.
constexpr Row board_rows[] = {
    {0, "Large Board 464"}, {1, "Medium Board 400"}, {2, "Small Board 320"}};
constexpr Row time_rows[] = {{0, "OFF"}, {10, "10"}, {15, "15"},
                             {20, "20"}, {25, "25"}, {30, "30"}};

constexpr double option_offset = 21;  // the height of a row
constexpr Point label_offset{4, 10};
constexpr int frames_left_open = 300;

// The first row is the default.
int stored_option(const World& world, IniKey key, std::span<const Row> rows) {
    const int stored = settings(world).read_number(key, rows.front().value);
    // A stored number that is no row's value falls back to the default: 12 for the turn time gives
    // 0, which is OFF.
    return std::ranges::count(rows, stored, &Row::value) > 0 ? stored : rows.front().value;
}

void tell_everybody(const LobbyState& lobby, const Message& message) {
    if (lobby.server) lobby.server->send_to_each(message);
}

void draw_preview_cell(DrawList& draw, Cell cell) {
    constexpr Point corner{32, 88};
    constexpr double cell_size = 5;
    // Cell {3, 2} lands at 32 + 15 = 47 across and 88 + 10 = 98 down.
    const Point at = corner + Point{cell_size * cell.across, cell_size * cell.down};
    draw.sprite(sprite_black_back_small, 0, at, {.alpha = 0.5});
    draw.sprite(sprite_board_cell_outline_small, 0, at, {.alpha = 0.5});
}

}  // namespace

void OptionListBox::on_create() {
    sprite = &sprite_list_box;
    if (!lobby_.options_from_host) option_ = stored_option(world(), key_, rows_);
    tell_everybody(lobby_, option_message());
}

void OptionListBox::on_mouse_over(Mouse event) {
    if (event != Mouse::left_held || !game.session.master) return;
    drop_down = true;
    // Each held event sets the alarm anew, so the list closes 300 frames after the last one even
    // if no release arrives.
    set_alarm(0, frames_left_open);
}

void OptionListBox::on_mouse_anywhere(Mouse event) {
    const Row* row = row_under_pointer();
    // Without the drop_down test, a release anywhere at the height of the rows would change the
    // option of a closed list. The list is closed only after this test.
    if (event == Mouse::left_release && drop_down && row) {
        option_ = row->value;
        tell_everybody(lobby_, option_message());  // at once, or a launch could overtake it
    }
    if (event == Mouse::left_release || event == Mouse::right_held) drop_down = false;
}

// A row is as wide as the room.
const Row* OptionListBox::row_under_pointer() const {
    // Rows start one row height below the box. With the box at y 100, a pointer at 150 gives (150
    // - 100 - 21) / 21, about 1.38, so row 1.
    const double row = (world().pointer().y - position.y - option_offset) / option_offset;
    if (row <= 0 || row >= static_cast<double>(rows_.size())) return nullptr;
    return &rows_[static_cast<std::size_t>(row)];
}

void OptionListBox::on_draw(DrawList& draw) {
    const auto draw_row = [&](int face, std::string_view label, Point at) {
        draw.sprite(sprite_list_box, face, at);
        const Rect box = sprite_list_box.box.moved(at);
        draw.text(label, at + label_offset, {font_list, black, Align::middle_left, box});
    };
    const int face = under_pointer() ? list_box_lit : list_box_closed;
    draw_row(game.session.master ? face : list_box_locked, caption(), position);
    if (!drop_down) return;

    Point at = position;
    for (const Row& row : rows_) {
        at.y += option_offset;
        const bool lit = &row == row_under_pointer();
        draw_row(lit ? list_box_row_lit : list_box_row, row.label, at);
    }
}

void OptionListBox::on_room_end() {
    settings(world()).write_number(key_, option_);
}

object_board_option_list_box::object_board_option_list_box(Game& shared, LobbyState& lobby)
    : OptionListBox(shared, lobby, shared.session.game_board, board_setting, board_rows) {}

std::string object_board_option_list_box::caption() const {
    return board_rows[game.session.game_board].label;
}

// The preview lays out the real board: the next match sets it up anew anyway.
void object_board_option_list_box::on_draw(DrawList& draw) {
    OptionListBox::on_draw(draw);
    Board& board = game.board;
    // The layout is redone at every draw, so a new choice shows at once.
    set_up_board(board, game.session.game_board, game.session.my_client_id);
    board.for_each_cell([&](Cell cell) {
        if (board.board_array[cell] != off_board) draw_preview_cell(draw, cell);
    });
}

object_timer_option_list_box::object_timer_option_list_box(Game& shared, LobbyState& lobby)
    : OptionListBox(shared, lobby, shared.session.game_turntime_option, time_setting, time_rows) {}

std::string object_timer_option_list_box::caption() const {
    const int seconds = game.session.game_turntime_option;
    return "Turn time: " + (seconds > 0 ? std::to_string(seconds) : "OFF");
}

// Only a received TURN_TIME_CMD starts the timer, on the host as well.
void object_timer_option_list_box::on_create() {
    game.session.game_timer = false;
    OptionListBox::on_create();
}

void object_board_option::on_create() {
    sprite = &sprite_check_box;
    session_.game_board = 0;
    selected = stored_option(world(), board_setting, board_rows);
    tell_everybody(lobby_, BoardOption{selected});
}

void object_board_option::on_mouse_over(Mouse event) {
    if (event != Mouse::left_release || !session_.master) return;
    // 1 - selected swaps 0 and 1; the test leaves option 2 as it is, where the swap would give -1.
    if (selected == 0 || selected == 1) selected = 1 - selected;
    tell_everybody(lobby_, BoardOption{selected});
}

void object_board_option::on_draw(DrawList& draw) {
    constexpr int preview_side = 20;
    selected = session_.game_board;
    draw_check_box(draw, position, selected, "Square Board");
    for (int across = 0; across < preview_side; ++across) {
        for (int down = 0; down < preview_side; ++down) draw_preview_cell(draw, {across, down});
    }
}

void object_board_option::on_room_end() {
    settings(world()).write_number(board_setting, selected);
}

}  // namespace pellavint
