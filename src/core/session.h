#pragma once

#include <array>
#include <string>
#include <string_view>

#include "wire/seat.h"

namespace pellavint {

// The name of a seat without a player, which is what makes it a computer seat.
inline constexpr std::string_view empty_seat_name = "Empty";

// Who this machine is and what the lobby has settled. It lasts from match to match.
struct Session {
    Session() { player_name_array.fill(std::string(empty_seat_name)); }

    const std::string& name_of(Seat seat) const { return player_name_array.at(seat.number); }

    bool master = false;  // this machine is the host
    Seat my_client_id;    // the local seat; before a launch, the connection's number
    bool game_started = false;
    std::array<std::string, most_connections + 1> player_name_array;  // by seat number

    int game_board = 0;
    int game_turntime_option = 0;  // in seconds; 0 is no limit
    bool game_timer = false;

    bool show_game_keyboard = false;  // meanwhile the match's controls ignore the mouse
};

}  // namespace pellavint
