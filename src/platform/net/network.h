#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/byte_buffer.h"
#include "platform/net/network_event.h"

namespace pellavint {

class Network;

// Closes its socket when it goes; a server takes its connections with it. Must not outlive the
// Network that opened it.
class Socket {
public:
    Socket() = default;
    Socket(Network& network, SocketId id) : open_(&network, Closer{id}) {}

    explicit operator bool() const { return open_ != nullptr; }
    SocketId id() const { return open_ ? open_.get_deleter().id : SocketId::none; }

    // As Network::send.
    bool send(Bytes message) const;
    Endpoint local_endpoint() const;

private:
    struct Closer {
        SocketId id;
        void operator()(Network* network) const;
    };
    std::unique_ptr<Network, Closer> open_;
};

// One machine's sockets, polled between frames. Only connect() ever waits.
class Network {
public:
    // Broadcasts go to the address given, or else to every local network.
    explicit Network(std::optional<std::string> broadcast_address = {});
    ~Network();

    // Each gives an empty Socket when it fails.
    Socket listen(std::uint16_t port, int most_connections);
    Socket connect(const Endpoint& server);
    Socket listen_for_broadcasts(std::uint16_t port);

    // Queues a message for the next flush(). False if the connection is gone or the message is
    // too large.
    bool send(SocketId connection, Bytes message);
    void broadcast(std::uint16_t port, Bytes datagram);

    // What has happened since the last call. Each peer has a ration, and what it sends beyond
    // that waits for a later call.
    std::vector<NetworkEvent> receive();
    void flush();

private:
    friend class Socket;
    struct Sockets;  // keeps Asio out of this header

    std::unique_ptr<Sockets> sockets_;
};

}  // namespace pellavint
