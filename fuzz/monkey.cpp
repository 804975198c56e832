// monkey FRAMES [SEED]: two machines under random pointer and key input.

#include <iostream>
#include <map>

#include "core/rooms.h"
#include "lobby/main_menu.h"
#include "script.h"
#include "support/moves.h"

namespace pellavint {
namespace {

// Chance alone would hardly ever hit a control or a build point.
Point random_place(Random& random, Player& player) {
    // at::current_slot stands here twice, which doubles its chance.
    constexpr std::array controls{
        at::name_box,    at::host,        at::first_host_row, at::board_list,   at::time_list,
        at::swipe_box,   at::launch,      at::launch_rts,     at::current_slot, at::current_slot,
        at::scroll_left, at::rotate_down, at::rotate_up,      at::scroll_right, at::auto_play,
        at::skip,        at::help,        at::new_game,       at::grid,         Point{460, 790},
        Point{460, 845}, Point{323, 597},  // the two Enter keys, the strategy room's menu
    };
    const int choice = random.below(3);
    // One call in three aims anywhere from -50 to 549 across and -50 to 909 down, so some points
    // have negative coordinates.
    if (choice == 0) return {random.below(600) - 50.0, random.below(960) - 50.0};

    std::vector<Point> places;
    const Board& board = player.board();
    board.for_each_cell([&](Cell cell) {
        if (board.current_player_array[cell] == buildable_mark(player.session().my_client_id)) {
            places.push_back(centre_of(board, cell));
        }
    });
    // Choice 1 takes a control and choice 2 a build point of the player's own seat. Without such a
    // mark choice 2 falls back on the controls, so the draw below always has something to draw
    // from.
    if (choice == 1 || places.empty()) places.assign(controls.begin(), controls.end());
    return places[random.below(static_cast<int>(places.size()))];
}

InputEvent random_event(Random& random, Player& player) {
    const bool down = random.below(2) == 0;
    // Closing the window and Backspace, which quits from the menu, get one chance in 20000 each,
    // so a machine can last long enough to reach a match. The rest goes by chance % 20: about one
    // event in 20 for each case, and 14 in 20 for the left button.
    const int chance = random.below(20000);
    if (chance == 0) return WindowClosed{};
    if (chance == 1) return KeyChanged{Key::backspace, down};
    switch (chance % 20) {
        case 0: return ButtonChanged{Button::right, down, random_place(random, player)};
        case 1: return WheelTurned{random.below(7) - 3};
        case 2: return KeyChanged{random.below(2) == 0 ? Key::enter : Key::other, down};
        // The byte is 1 to 255, so it may be a control character or a broken piece of UTF-8, but
        // not zero.
        case 3: return TextTyped{std::string(1, static_cast<char>(1 + random.below(255)))};
        case 4:
        case 5: return PointerMoved{random_place(random, player)};
        default: return ButtonChanged{Button::left, down, random_place(random, player)};
    }
}

// Picks up the piece in view, turns it and presses somewhere, as a player would.
void try_a_move(Random& random, Player& player) {
    player.queue_click(at::current_slot);
    player.input.emplace_back(WheelTurned{random.below(32)});
    player.queue_click(random_place(random, player));
}

void run(long frames, std::uint32_t seed) {
    Random random(seed);
    Table table(seed);
    std::map<RoomId, long> frames_in;
    long moves_by_hand = 0;
    for (long frame = 0; frame < frames; ++frame) {
        // A machine that has ended is dropped and replaced before the frame, so two take part in
        // each frame.
        table.players.remove_if([](const Player& player) { return player.machine.ended(); });
        while (table.players.size() < 2) table.add();
        for (Player& player : table.players) {
            // A host stops announcing itself at its first launch, which comes soon here.
            if (auto* menu = player.find<object_main_menu>()) menu->serverlist = {{client_ip}};
            // below(5) - 2 gives -2 to 2, so three frames in five bring no random event, one
            // brings one and one brings two.
            for (int n = random.below(5) - 2; n > 0; --n)
                player.input.push_back(random_event(random, player));
            if (random.below(4) == 0) try_a_move(random, player);
            // Only the change from not pending to pending counts, so a move that stays pending for
            // several frames is counted once.
            const bool was_pending = player.match().move_pending;
            player.run_frame();
            moves_by_hand += player.match().move_pending && !was_pending ? 1 : 0;
            ++frames_in[player.room()];
        }
    }
    std::cout << frames << " frames on each machine: " << frames_in[room_main_menu]
              << " in the menu, " << frames_in[room_game_lobby] << " in the lobby, "
              << frames_in[room_game_room_pell] << " in a match, " << frames_in[room_game_room_rts]
              << " in the strategy room; " << moves_by_hand << " moves by hand\n";
}

}  // namespace
}  // namespace pellavint

// SEED is 1 unless given. atol turns text that is no number into 0, and then no frame runs.
int main(int count, char** arguments) {
    if (count < 2) return EXIT_FAILURE;
    pellavint::run(std::atol(arguments[1]), count > 2 ? std::atol(arguments[2]) : 1);
}
