#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pellavint {

// Never used twice, so an event of a closed socket cannot be taken for a newer one's.
enum class SocketId : std::uint64_t { none };

struct Endpoint {
    std::string address;
    std::uint16_t port = 0;

    friend bool operator==(const Endpoint&, const Endpoint&) = default;
};

struct NetworkEvent {
    enum class Type { connected, disconnected, data };

    Type type = Type::data;
    SocketId socket = SocketId::none;
    SocketId server = SocketId::none;  // the server that accepted the socket, if one did
    Endpoint peer;
    std::vector<std::uint8_t> data;  // one whole message or datagram
};

}  // namespace pellavint
