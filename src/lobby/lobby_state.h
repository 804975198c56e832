#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/instance.h"
#include "wire/seat.h"

namespace pellavint {

class object_game_client;
class object_game_server;
class object_main_menu;

// TCP for the game, UDP for finding hosts.
inline constexpr std::uint16_t default_port = 51007;
inline constexpr const char* client_ip = "127.0.0.1";

// Nobody keeps more of a name than this, so every table of names fits its send buffer.
inline constexpr std::size_t most_name_bytes = 1024;

struct ChatLine {
    std::string line;
    Seat message_from{0};
};

// The values here are those that the program starts with.
struct LobbyState {
    std::uint16_t listen_port = default_port;
    std::string connectip = client_ip;  // the host's address
    std::string ServerName;             // the local player's name, host or not
    bool haveserver = false;

    // The host has sent its options, and this machine's stored ones must not replace them.
    bool options_from_host = false;

    std::string my_pin;  // the chat group; everybody is in the same one
    std::vector<ChatLine> message_recieve{{"No Messages"}};  // yet to enter the chat history
    bool main_menu_keyboard = true;  // the keyboard types the name, and not a chat line

    Handle<object_main_menu> InitObject;
    Handle<object_game_server> server;  // on the host alone
    Handle<object_game_client> client;
};

}  // namespace pellavint
