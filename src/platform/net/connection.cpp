#include "platform/net/connection.h"

#include <array>

namespace pellavint {
namespace {

// What many peers send in one frame can pile up for a moment even at one that reads promptly, so
// it has a second to catch up, as long as the pile stays within a hard limit.
constexpr std::size_t most_unread = 1 << 20;
constexpr std::size_t most_unread_for_a_moment = 4 * most_unread;
constexpr int flushes_to_catch_up = 60;

constexpr std::size_t read_size = 16384;

}  // namespace

Connection::Connection(asio::ip::tcp::socket socket, SocketId id, SocketId server, Ration ration)
    : socket_(std::move(socket)), id_(id), server_(server), ration_(ration) {
    std::error_code error;
    peer_ = to_endpoint(socket_.remote_endpoint(error));
    socket_.set_option(asio::ip::tcp::no_delay(true), error);
    socket_.non_blocking(true, error);
    if (error) close();
}

bool Connection::send(Bytes message) {
    if (!socket_.is_open() || message.size() > largest_message) return false;
    append_framed(outbox_, message);
    return true;
}

void Connection::flush() {
    std::error_code error;
    std::size_t sent = 0;
    while (sent < outbox_.size() && !error) {
        sent += socket_.write_some(asio::buffer(outbox_) + sent, error);
    }
    outbox_.erase(outbox_.begin(), outbox_.begin() + static_cast<std::ptrdiff_t>(sent));

    flushes_behind_ = outbox_.size() >= most_unread ? flushes_behind_ + 1 : 0;
    const bool deaf =
        flushes_behind_ > flushes_to_catch_up || outbox_.size() >= most_unread_for_a_moment;
    if (deaf || (error && error != asio::error::would_block)) close();
}

// Reads only while no whole message waits, so a flood backs up in the sender's own buffers.
void Connection::receive(std::vector<NetworkEvent>& events) {
    Ration used{};
    while (used.messages < ration_.messages) {
        if (inbox_.has_message()) {
            events.push_back(event(NetworkEvent::Type::data));
            events.back().data = inbox_.take_message();
            ++used.messages;
            continue;
        }
        if (inbox_.broken()) close();
        const std::size_t count = used.bytes < ration_.bytes ? read_some() : 0;
        if (count == 0) return;
        used.bytes += count;
    }
}

Endpoint Connection::local_endpoint() const {
    std::error_code error;
    return to_endpoint(socket_.local_endpoint(error));
}

std::size_t Connection::read_some() {
    std::array<std::uint8_t, read_size> chunk;
    std::error_code error;
    const std::size_t count = socket_.read_some(asio::buffer(chunk), error);
    if (error && error != asio::error::would_block) close();
    if (count > 0) inbox_.feed(Bytes(chunk).first(count));
    return count;
}

void Connection::close() {
    std::error_code ignored;
    socket_.close(ignored);
    outbox_.clear();
}

}  // namespace pellavint
