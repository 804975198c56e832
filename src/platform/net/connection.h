#pragma once

#include <asio/ip/tcp.hpp>

#include <cstddef>
#include <vector>

#include "platform/net/framing.h"
#include "platform/net/network_event.h"

namespace pellavint {

template <class AsioEndpoint>
Endpoint to_endpoint(const AsioEndpoint& endpoint) {
    return {endpoint.address().to_string(), endpoint.port()};
}

// How much one connection may deliver between two frames.
struct Ration {
    std::size_t bytes;
    std::size_t messages;
};

// A TCP connection that carries whole messages and never waits.
class Connection {
public:
    Connection(asio::ip::tcp::socket socket, SocketId id, SocketId server, Ration ration);

    bool send(Bytes message);
    void flush();
    void receive(std::vector<NetworkEvent>& events);

    // Closed, and all that arrived before has been delivered.
    bool finished() const { return !socket_.is_open() && !inbox_.has_message(); }

    NetworkEvent event(NetworkEvent::Type type) const { return {type, id_, server_, peer_}; }
    SocketId server() const { return server_; }
    Endpoint local_endpoint() const;

private:
    std::size_t read_some();
    void close();

    asio::ip::tcp::socket socket_;
    SocketId id_;
    SocketId server_;
    Endpoint peer_;
    Ration ration_;
    Unframer inbox_;
    std::vector<std::uint8_t> outbox_;
    int flushes_behind_ = 0;
};

}  // namespace pellavint
