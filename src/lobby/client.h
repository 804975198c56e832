#pragma once

#include <string>

#include "core/game.h"
#include "lobby/chat_history.h"
#include "modes/modes_state.h"

namespace pellavint {

// Every machine's end of the connection to the host, from the first entry into the lobby to the
// program's end. It carries out what the host sends, and it is the chat box.
class object_game_client : public Instance {
public:
    static constexpr std::size_t maxlength = 50;  // characters of the input line that are sent

    object_game_client(Game& game, LobbyState& lobby, ModesState& modes)
        : game_(game), lobby_(lobby), modes_(modes) {}

    void move_to_lobby_place_in_next_frame() { set_alarm(alarm_to_lobby_place, 1); }

    void SendName(const std::string& name) { game_.link.send(Greeting{name}); }
    void SendKeepAlive();

    // The host ignores the first two, and the third's id is only reserved.
    void SendKey(int first, int second) { game_.link.send(KeyValues{first, second}); }
    void script_launch_game(Seat seat) { game_.link.send(Launch{seat}); }
    void script_Send_Move(int, int) {}

    std::string PlayerName;
    std::string Text;         // the input line
    bool NewMessage = false;  // asks the next step to send it
    ChatHistory history;

private:
    enum Alarm {
        alarm_keep_alive,
        alarm_seat_name,
        alarm_to_match_place = 10,
        alarm_to_lobby_place,
    };

    void on_create() override;
    void on_alarm(int alarm) override;
    void on_mouse_over(Mouse event) override;
    void on_key_press(Key key) override;
    void on_step() override;
    void on_draw(DrawList& draw) override;
    void on_program_end() override { script_end_connection(game_.link.buffers); }

    void send_seat_name();
    void send_chat_line();

    // In client_reactions.cpp.
    void on_network(const NetworkEvent& event) override;
    void react(const Welcome& welcome);
    void react(const Launch& launch);
    void react(const LaunchRts& launch);
    void react(const MatchRoom& seating);
    void react(const NewGame&);
    void react(const NameTable& table);
    void react(const Chat& chat);
    void react(const BoardOption& board);
    void react(const TurnTime& time);
    void react(const GameTimer& timer);
    void react(const TurnData& move);
    void react(const SkipTurn& skip);
    void react(const Message& other);

    Game& game_;
    LobbyState& lobby_;
    ModesState& modes_;
    Point lobby_place_;
    bool welcomed_ = false;
};

}  // namespace pellavint
