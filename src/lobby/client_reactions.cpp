// What a machine does with each message of the host.

#include "core/rooms.h"
#include "core/turn_data.h"
#include "lobby/client.h"
#include "lobby/incoming.h"
#include "modes/mode_messages.h"
#include "pad/pad_piece.h"

namespace pellavint {

// Takes only data that came in on our own client socket. The visit picks the react overload that
// fits the type of the decoded message.
void object_game_client::on_network(const NetworkEvent& event) {
    Link& link = game_.link;
    if (event.socket != link.client.id() || event.type != NetworkEvent::Type::data) return;

    const Decoded decoded = decode_event(world().platform(), game_.board, event);
    // Goes by the id alone, before looking at whether there is a message, so a turn change that
    // fails to decode is counted off too. Otherwise the host's count would stay too high.
    if (game_.session.master && changes_turn(decoded.id)) --link.turn_changes_under_way;
    if (decoded.message) std::visit([this](const auto& held) { react(held); }, *decoded.message);
}

// The names are only a stopgap: the whole table follows as soon as we have sent ours.
void object_game_client::react(const Welcome& welcome) {
    constexpr int slots_taken_over = 3;
    Session& session = game_.session;
    session.my_client_id = welcome.pre_launch_id;
    welcomed_ = true;
    std::size_t next_name = 0;
    for (int slot = 0; slot < slots_taken_over; ++slot) {
        // The names come without our own, so they are numbered apart from the slots. With id 1,
        // names 0 and 1 go into slots 0 and 2.
        if (slot == session.my_client_id.number) continue;
        session.player_name_array[slot] = welcome.names[next_name++];
    }
}

void object_game_client::react(const Launch& launch) {
    game_.session.game_started = true;
    set_alarm(alarm_to_match_place, 1);
    // Seat and room are handled as for a MatchRoom, which by itself leaves game_started and the
    // chat box's place alone.
    react(MatchRoom{launch.seat});
}

void object_game_client::react(const MatchRoom& seating) {
    game_.session.my_client_id = seating.seat;
    world().go_to_room(room_game_room_pell);
}

// It comes once for every frame in which the host holds the button.
void object_game_client::react(const LaunchRts& launch) {
    game_.session.my_client_id = launch.seat;
    // The repeats find us in the room already and ask for no further change.
    if (world().room() != room_game_room_rts) world().go_to_room(room_game_room_rts);
}

void object_game_client::react(const NewGame&) {
    game_.session.game_started = false;
    world().go_to_room(room_game_lobby);
}

void object_game_client::react(const NameTable& table) {
    for (const Seat seat : all_seats) {
        game_.session.player_name_array[seat.number] = table.names[seat];
    }
}

void object_game_client::react(const Chat& chat) {
    // The group is the pin of the sender's lobby. Our own lines carry my_pin as well, so they pass
    // when the host relays them.
    if (chat.group != lobby_.my_pin || chat.line.empty()) return;
    lobby_.message_recieve.push_back({chat.line, chat.sender});
}

void object_game_client::react(const BoardOption& board) {
    game_.session.game_board = board.option;
    lobby_.options_from_host = !game_.session.master;
}

void object_game_client::react(const TurnTime& time) {
    game_.session.game_turntime_option = time.seconds;
    // A limit of 0 seconds switches the timer off, any other switches it on. A later GameTimer
    // message can change the switch without touching the seconds.
    game_.session.game_timer = time.seconds != 0;
}

void object_game_client::react(const GameTimer& timer) {
    game_.session.game_timer = timer.on;
}

void object_game_client::react(const TurnData& move) {
    apply_turn_data(game_, move);
    // The host may have played our seat, and then the piece is still on our pad although we never
    // placed it.
    if (move.mover == game_.session.my_client_id) remove_from_pad(world(), move.piece);
}

void object_game_client::react(const SkipTurn& skip) {
    // Only the turn moves on and its timer restarts; the grids stay as they are.
    hand_turn_on(game_, skip.seat);
}

void object_game_client::react(const Message& other) {
    receive_mode_message(world(), game_, modes_, other);
}

}  // namespace pellavint
