#pragma once

#include <string>
#include <vector>

#include "core/game.h"
#include "lobby/lobby_state.h"
#include "modes/modes_state.h"
#include "wire/codec.h"

namespace pellavint {

// The host's server. It takes no part in play: it greets connections, keeps their names, checks
// who sends what, and relays it in the next frame. The host plays through a connection of its own.
class object_game_server : public Instance {
public:
    struct Peer {
        SocketId socket{};
        Seat number;          // its pre-launch id, and from a launch on its seat
        bool own = false;     // the host's own client
        bool seated = false;  // a launch gave it that number
        std::string name{empty_seat_name};
        std::string early_name{empty_seat_name};  // sent on connecting, a few frames earlier
    };

    object_game_server(Game& game, LobbyState& lobby, ModesState& modes)
        : game_(game), lobby_(lobby), modes_(modes) {}

    void send_to_each(const Message& message);

    // Seat everybody by their place in the socket list, and send them off.
    void launch_match();
    void launch_rts();
    // Calls everybody back to the lobby.
    void end_match();

    int PlayerTotal() const { return static_cast<int>(socketlist.size()); }

    std::vector<Peer> socketlist;  // the host's own first, then in the order of connecting

private:
    struct Relay {
        Message message;
        bool except_host = false;
    };

    void on_create() override;
    void on_network(const NetworkEvent& event) override;
    void on_alarm(int alarm) override;
    void on_program_end() override { script_end_connection(game_.link.buffers); }

    void ConnectDisconnectClient(const NetworkEvent& event);
    void welcome(const Peer& peer);
    void announce();
    void refresh_name_table();
    NameTable seat_names() const;
    void send(const Peer& peer, const Message& message);
    template <class Seating>
    void seat_everybody();

    // In server_relay.cpp.
    void receive(Peer& peer, const NetworkEvent& event);
    void take_name(Peer& peer, const std::string& name);
    void queue(Relay relay);
    void send_relays();

    enum Alarm { alarm_announce, alarm_relay };

    Game& game_;
    LobbyState& lobby_;
    ModesState& modes_;
    Socket server;
    ByteBuffer broadcast_buffer = ByteBuffer::growing(SendBuffers::for_numbers);
    std::vector<Relay> relays_;

    // Slot n names the connection that has seat n, or would get it at a launch. The host's
    // player_name_array is only an echo of this, and is never read back.
    decltype(Welcome::names) name_table_;
    bool name_table_due_ = false;
    bool in_match_ = false;         // the table stays as launched
    bool names_held_back_ = false;  // a name has come in meanwhile
};

}  // namespace pellavint
