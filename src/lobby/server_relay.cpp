// What the server does with the messages that it receives.

#include <algorithm>
#include <utility>

#include "lobby/incoming.h"
#include "lobby/server.h"
#include "modes/mode_messages.h"
#include "platform/overloaded.h"
#include "platform/utf8.h"
#include "platform/world.h"

namespace pellavint {
namespace {

using Peer = object_game_server::Peer;

// What goes out in one frame leaves in this order, and each kind in the order of its arrival.
constexpr std::array relay_order{
    CHAT_CMD,          ADD_UNIT_CMD,      REMOVE_UNIT_CMD,   MOVE_UNIT_CMD,  TURN_DATA_CMD,
    COMMAND_ARRAY_CMD, SELECTION_ONE_CMD, SELECTION_TWO_CMD, NAME_TABLE_CMD, SKIP_TURN_CMD,
};

// The host's own connection moves for the computer seats too.
bool may_send(const Peer& peer, const TurnData& move) {
    return peer.seated && move.mover.plays() && (peer.own || move.mover == peer.number);
}

bool may_send(const Peer& peer, const AutoStatus& status) {
    return peer.seated && status.sender.plays() && status.sender == peer.number;
}

template <class M>
bool may_send(const Peer& peer, const M& message) {
    if constexpr (requires { message.sender; }) return message.sender == peer.number;
    return true;
}

}  // namespace

void object_game_server::receive(Peer& peer, const NetworkEvent& event) {
    const std::optional<Message> message =
        decode_event(world().platform(), game_.board, event).message;
    if (!message) return;
    if (!std::visit([&](const auto& held) { return may_send(peer, held); }, *message)) {
        return log_ignored(world().platform(), event, "sent for another seat");
    }

    const Overloaded handlers{
        [&](const Greeting& greeting) {
            peer.early_name = first_bytes(greeting.name, most_name_bytes);
        },
        [&](const SeatName& seat_name) { take_name(peer, seat_name.name); },
        [&](const AutoStatus& status) { game_.match.player_auto[status.sender] = status.auto_on; },
        // Only of a move that it made itself can the host do without the echo.
        [&](const TurnData& move) {
            queue({move, peer.own && move.auto_field});
        },
        [](const NameTable&) {},  // that one is for the server to send
        [&](const auto& other) {
            if (std::ranges::count(relay_order, other.id) > 0) queue({*message});
        },
    };
    std::visit(handlers, *message);
    note_relayed_mode_message(modes_, *message);
}

void object_game_server::take_name(Peer& peer, const std::string& name) {
    peer.name = first_bytes(name, most_name_bytes);
    if (in_match_) {
        names_held_back_ = true;
    } else {
        refresh_name_table();
    }
    name_table_due_ = true;
    set_alarm(alarm_relay, 1);
}

void object_game_server::queue(Relay relay) {
    if (changes_turn(id_of(relay.message)) && !relay.except_host) {
        ++game_.link.turn_changes_under_way;
    }
    relays_.push_back(std::move(relay));
    set_alarm(alarm_relay, 1);
}

void object_game_server::send_relays() {
    if (std::exchange(name_table_due_, false)) relays_.push_back({seat_names()});
    for (const MessageId id : relay_order) {
        ByteBuffer& buffer = game_.link.buffers.for_relaying(id);
        for (const Relay& relay : relays_) {
            if (id_of(relay.message) != id || !encode(relay.message, buffer)) continue;
            for (const Peer& peer : socketlist) {
                if (peer.own && relay.except_host) continue;
                world().platform().network.send(peer.socket, buffer.bytes());
            }
        }
    }
    relays_.clear();
}

}  // namespace pellavint
