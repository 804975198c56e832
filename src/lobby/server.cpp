// The server's connections: who is there, under which name, in which seat.

#include "lobby/server.h"

#include <algorithm>
#include <utility>

#include "platform/world.h"

namespace pellavint {
namespace {

constexpr int frames_between_announcements = 60;

}  // namespace

void object_game_server::on_create() {
    server = world().platform().network.listen(lobby_.listen_port, most_connections);
    lobby_.haveserver = static_cast<bool>(server);
    // On failure the server goes before it has claimed anything: master stays as it was, and the
    // menu reads haveserver and stays open.
    if (!server) return destroy();

    // The menu changes the room right after creating the server, which has to outlive that.
    persistent = true;
    lobby_.server = Handle(*this);
    game_.session.master = true;
    game_.link.buffers.player_buffer = ByteBuffer::fixed(SendBuffers::for_names);
    refresh_name_table();
    set_alarm(alarm_announce, frames_between_announcements);
}

void object_game_server::on_network(const NetworkEvent& event) {
    if (event.server != server.id()) return;
    if (event.type != NetworkEvent::Type::data) return ConnectDisconnectClient(event);
    const auto peer = std::ranges::find(socketlist, event.socket, &Peer::socket);
    // Data from a socket that is not in the list is dropped.
    if (peer != socketlist.end()) receive(*peer, event);
}

void object_game_server::on_alarm(int alarm) {
    if (alarm == alarm_announce) announce();
    if (alarm == alarm_relay) send_relays();
}

void object_game_server::announce() {
    if (encode_announcement(lobby_.ServerName, broadcast_buffer)) {
        world().platform().network.broadcast(lobby_.listen_port, broadcast_buffer.bytes());
    }
    set_alarm(alarm_announce, frames_between_announcements);
}

// Nobody is told when a connection closes.
void object_game_server::ConnectDisconnectClient(const NetworkEvent& event) {
    if (event.type == NetworkEvent::Type::disconnected) {
        std::erase_if(socketlist, [&](const Peer& peer) { return peer.socket == event.socket; });
    } else if (event.peer == game_.link.client.local_endpoint()) {
        socketlist.insert(socketlist.begin(), {event.socket, Seat{1}, true});
        welcome(socketlist.front());
    } else {
        // Number 1 is kept for the host, even if its own connection is not there yet.
        const auto guests = std::ranges::count(socketlist, false, &Peer::own);
        // With two guests listed the next gets 2 + 2 = 4, whether or not the host's own connection
        // is in the list yet.
        socketlist.push_back({event.socket, Seat{static_cast<int>(guests) + 2}});
        welcome(socketlist.back());
    }
}

void object_game_server::welcome(const Peer& peer) {
    send(peer, Welcome{peer.number, name_table_});
    send(peer, BoardOption{game_.session.game_board});
    send(peer, TurnTime{game_.session.game_turntime_option});
}

void object_game_server::launch_match() {
    set_alarm(alarm_announce, 0);  // for good
    in_match_ = true;
    for (Peer& peer : socketlist) {
        // Its seat name is still under way, and without a name the computer would take its seat.
        if (peer.name == empty_seat_name) peer.name = peer.early_name;
    }
    // The table is rebuilt after the early names are filled in, and sent ahead of the seats.
    refresh_name_table();
    send_to_each(seat_names());
    seat_everybody<Launch>();
}

void object_game_server::launch_rts() {
    seat_everybody<LaunchRts>();
}

template <class Seating>
void object_game_server::seat_everybody() {
    int seats_given = 0;
    for (Peer& peer : socketlist) {
        // Numbers follow the place in the list, so gaps close: guests 2 and 4 behind the host
        // become seats 2 and 3.
        peer.number = {++seats_given};
        peer.seated = true;
        send(peer, Seating{peer.number});
    }
}

void object_game_server::end_match() {
    in_match_ = false;
    send_to_each(NewGame{});
    // take_name leaves the table alone during a match, so a name that came in meanwhile is taken
    // up and sent here.
    if (!names_held_back_) return;
    refresh_name_table();
    send_to_each(seat_names());
}

void object_game_server::refresh_name_table() {
    names_held_back_ = false;
    name_table_.fill(std::string(empty_seat_name));
    // Slot n takes the list's entry n - 1, and slot 0 keeps the empty name. Connections beyond the
    // table's size get no slot.
    for (std::size_t slot = 1; slot < name_table_.size() && slot <= socketlist.size(); ++slot) {
        name_table_[slot] = socketlist[slot - 1].name;
    }
}

NameTable object_game_server::seat_names() const {
    NameTable table;
    for (const Seat seat : all_seats) table.names[seat] = name_table_[seat.number];
    return table;
}

void object_game_server::send_to_each(const Message& message) {
    for (const Peer& peer : socketlist) send(peer, message);
}

void object_game_server::send(const Peer& peer, const Message& message) {
    ByteBuffer& buffer = game_.link.buffers.for_writing(id_of(message));
    // When encode returns false, nothing is sent to this peer.
    if (encode(message, buffer)) world().platform().network.send(peer.socket, buffer.bytes());
}

}  // namespace pellavint
