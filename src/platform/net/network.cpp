/*
 * Keeps servers, connections and broadcast listeners in three maps that share one sequence of ids,
 * and works them without threads. Apart from connect(), which runs the io_context for a limited
 * time, sockets are polled: receive() turns what has arrived into events, send() queues bytes in a
 * Connection, and flush() writes them out. A Socket holds just a pointer to the Network and an id,
 * and its Closer erases the map entry, which closes the system's socket.
 */
#include "platform/net/network.h"

#include <asio/io_context.hpp>
#include <asio/ip/udp.hpp>

#include <algorithm>
#include <chrono>
#include <map>

#include "platform/net/connection.h"
#include "platform/net/interfaces.h"

namespace pellavint {
namespace {

using asio::ip::tcp;
using asio::ip::udp;

constexpr std::chrono::seconds connect_patience{4};

// A server passes on what all its peers send, so its own ration must cover theirs together.
constexpr Ration ration_of_a_peer{.bytes = 32 << 10, .messages = 128};
// Both limits are 64 times a peer's: 2 MiB against 32 KiB, and 8192 messages against 128.
constexpr Ration ration_of_a_server{.bytes = 2 << 20, .messages = 8192};
constexpr int most_accepts_per_call = 64;
constexpr int most_datagrams_per_call = 128;

// Reusing the address lets a TCP server start again at once, though never twice, and lets
// several UDP listeners share a port.
template <class AsioSocket>
bool open_on(AsioSocket& socket, std::uint16_t port) {
    using Protocol = typename AsioSocket::protocol_type;
    // The first step that fails leaves its error, and the later ones are skipped. Without
    // non_blocking, the accept and receive loops below would wait for a caller or a datagram in
    // place of returning.
    std::error_code error;
    socket.open(Protocol::v4(), error);
    if (!error) socket.set_option(asio::socket_base::reuse_address(true), error);
    if (!error) socket.non_blocking(true, error);
    if (!error) socket.bind({Protocol::v4(), port}, error);
    return !error;
}

struct Server {
    tcp::acceptor acceptor;
    int most_connections;
};

}  // namespace

struct Network::Sockets {
    // The first id is 1, because 0 is SocketId::none.
    SocketId new_id() { return SocketId{++ids_given}; }
    void accept(SocketId id, Server& server, std::vector<NetworkEvent>& events);
    void receive_datagrams(SocketId id, udp::socket& listener, std::vector<NetworkEvent>& events);

    // Declared before the maps, so it is destroyed after the sockets in them, which refer to it.
    asio::io_context context;
    std::optional<std::string> broadcast_address;
    std::uint64_t ids_given = 0;
    std::map<SocketId, Server> servers;
    std::map<SocketId, Connection> connections;
    std::map<SocketId, udp::socket> listeners;
    // Shared by the listeners, as each datagram is copied out before the next is read. No UDP
    // payload over IPv4 exceeds 65507 bytes, so none is cut short.
    std::vector<std::uint8_t> datagram = std::vector<std::uint8_t>(largest_message);
};

void Network::Sockets::accept(SocketId id, Server& server, std::vector<NetworkEvent>& events) {
    for (int n = 0; n < most_accepts_per_call; ++n) {
        std::error_code error;
        // When nobody is waiting this fails with would_block, which is the usual way out of the
        // loop.
        tcp::socket socket = server.acceptor.accept(error);
        if (error) return;
        const auto held =
            std::ranges::count(connections, id, [](auto& entry) { return entry.second.server(); });
        // A caller beyond the limit is accepted and then closed as `socket` goes out of scope,
        // without an event. With a limit of 2 and two held, the third is dropped so, and the loop
        // goes on to the next in the queue.
        if (held >= server.most_connections) continue;

        const SocketId accepted = new_id();
        Connection connection(std::move(socket), accepted, id, ration_of_a_peer);
        // The event copies the peer's address, so it has to be made before the connection is moved
        // from.
        events.push_back(connection.event(NetworkEvent::Type::connected));
        connections.emplace(accepted, std::move(connection));
    }
}

void Network::Sockets::receive_datagrams(SocketId id, udp::socket& listener,
                                         std::vector<NetworkEvent>& events) {
    for (int n = 0; n < most_datagrams_per_call; ++n) {
        udp::endpoint sender;
        std::error_code error;
        const std::size_t size = listener.receive_from(asio::buffer(datagram), sender, 0, error);
        if (error) return;
        const Bytes data = Bytes(datagram).first(size);
        events.push_back(
            {.socket = id, .peer = to_endpoint(sender), .data = {data.begin(), data.end()}});
    }
}

Network::Network(std::optional<std::string> broadcast_address)
    : sockets_(std::make_unique<Sockets>()) {
    sockets_->broadcast_address = std::move(broadcast_address);
}

Network::~Network() = default;

Socket Network::listen(std::uint16_t port, int most_connections) {
    tcp::acceptor acceptor(sockets_->context);
    // Until it is put in the map the acceptor is local, so an early return closes it.
    if (!open_on(acceptor, port)) return {};
    std::error_code error;
    acceptor.listen(tcp::acceptor::max_listen_connections, error);
    if (error) return {};

    const SocketId id = sockets_->new_id();
    sockets_->servers.emplace(id, Server{std::move(acceptor), most_connections});
    return {*this, id};
}

Socket Network::connect(const Endpoint& server) {
    std::error_code error;
    // Takes a numeric address only; a host name is an error here, since nothing is looked up.
    const asio::ip::address address = asio::ip::make_address(server.address, error);
    if (error) return {};

    asio::io_context& context = sockets_->context;
    tcp::socket socket(context);
    socket.async_connect({address, server.port}, [&](std::error_code result) { error = result; });
    // A context that has run out of work stays stopped. Without the restart, a second connect()
    // would return from run_for() at once, with its handler not yet run.
    context.restart();
    context.run_for(connect_patience);
    // The context stops once the handler has run, so if it hasn't stopped, the time is up. Closing
    // the socket cancels the attempt, which lets run() finish promptly.
    if (!context.stopped()) {
        socket.close(error);
        context.run();  // the handler must not outlive `error`
        return {};
    }
    if (error) return {};

    const SocketId id = sockets_->new_id();
    // With none as its server, this connection isn't swept up when a server in the same Network
    // closes.
    sockets_->connections.try_emplace(id, std::move(socket), id, SocketId::none,
                                      ration_of_a_server);
    return {*this, id};
}

Socket Network::listen_for_broadcasts(std::uint16_t port) {
    udp::socket listener(sockets_->context);
    if (!open_on(listener, port)) return {};
    const SocketId id = sockets_->new_id();
    sockets_->listeners.emplace(id, std::move(listener));
    return {*this, id};
}

bool Network::send(SocketId connection, Bytes message) {
    const auto found = sockets_->connections.find(connection);
    return found != sockets_->connections.end() && found->second.send(message);
}

// Best effort, as any datagram is: a network that refuses it does not keep it from the others.
void Network::broadcast(std::uint16_t port, Bytes datagram) {
    udp::socket socket(sockets_->context);
    std::error_code ignored;
    socket.open(udp::v4(), ignored);
    // The system refuses to send to a broadcast address without this option.
    socket.set_option(asio::socket_base::broadcast(true), ignored);
    socket.non_blocking(true, ignored);

    const std::optional<std::string>& chosen = sockets_->broadcast_address;
    // The interfaces are asked anew on each call, so a network joined in the meantime is included.
    for (const std::string& address : chosen ? std::vector{*chosen} : broadcast_addresses()) {
        const udp::endpoint everyone(asio::ip::make_address_v4(address, ignored), port);
        socket.send_to(asio::buffer(datagram.data(), datagram.size()), everyone, 0, ignored);
    }
}

std::vector<NetworkEvent> Network::receive() {
    std::vector<NetworkEvent> events;
    // Existing connections are read before new ones are accepted. A peer's connected event thus
    // comes in an earlier call than its first data, and its disconnected event comes after its
    // last message.
    for (auto& [id, connection] : sockets_->connections) {
        connection.receive(events);
        if (connection.finished()) {
            events.push_back(connection.event(NetworkEvent::Type::disconnected));
        }
    }
    // Erasing inside the loop would invalidate its iterator. Nothing changes between the two
    // checks, so those that go are just those reported, and each is reported once.
    std::erase_if(sockets_->connections, [](auto& entry) { return entry.second.finished(); });
    for (auto& [id, server] : sockets_->servers) sockets_->accept(id, server, events);
    for (auto& [id, socket] : sockets_->listeners) sockets_->receive_datagrams(id, socket, events);
    return events;
}

void Network::flush() {
    for (auto& [id, connection] : sockets_->connections) connection.flush();
}

bool Socket::send(Bytes message) const {
    return open_ && open_->send(id(), message);
}

// For a server opened on port 0 this tells the port that the system chose. An id that is neither a
// server's nor a connection's gives an empty Endpoint.
Endpoint Socket::local_endpoint() const {
    if (!open_) return {};
    const Network::Sockets& sockets = *open_->sockets_;
    std::error_code ignored;
    if (const auto found = sockets.servers.find(id()); found != sockets.servers.end()) {
        return to_endpoint(found->second.acceptor.local_endpoint(ignored));
    }
    const auto found = sockets.connections.find(id());
    return found != sockets.connections.end() ? found->second.local_endpoint() : Endpoint{};
}

void Socket::Closer::operator()(Network* network) const {
    // An id is in at most one map, and erasing it from the others does nothing. If server 3
    // closes, the connections whose server() is 3 go too, and no disconnected event is made for
    // them.
    Network::Sockets& sockets = *network->sockets_;
    sockets.servers.erase(id);
    sockets.listeners.erase(id);
    std::erase_if(sockets.connections,
                  [this](auto& entry) { return entry.first == id || entry.second.server() == id; });
}

}  // namespace pellavint
