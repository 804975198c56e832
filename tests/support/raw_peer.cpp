/*
 * Test ends for the wire protocol, built straight on Network. RawPeer plays a guest or a host: it
 * sends the packets it is given and keeps what arrives in an inbox that is decoded on request.
 * SlowLink sits between a guest and the host and queues packets per direction until it may pass
 * them on. Neither has a thread: RawPeer moves data when a test calls it, SlowLink after each
 * frame of the table.
 */
#include "support/raw_peer.h"

#include <stdexcept>

namespace pellavint {

Packet packet_of(const Message& message) {
    ByteBuffer buffer = ByteBuffer::growing(0);
    if (!encode(message, buffer)) throw std::invalid_argument("the message cannot be written");
    return {buffer.bytes().begin(), buffer.bytes().end()};
}

Packet packet_of_numbers(const std::vector<int>& numbers) {
    Packet packet;
    for (const int number : numbers) {
        // Each number becomes two bytes, the low one first: 300 gives 44, 1. Bits above the
        // sixteenth are dropped.
        packet.push_back(static_cast<std::uint8_t>(number));
        packet.push_back(static_cast<std::uint8_t>(number >> 8));
    }
    return packet;
}

RawPeer::RawPeer(std::uint16_t port, Role role)
    : socket_(role == Role::host ? network_.listen(port, most_connections)
                                 : network_.connect({client_ip, port})),
      other_end_(role == Role::host ? SocketId::none : socket_.id()) {}

void RawPeer::send_packet(Bytes packet) {
    network_.send(other_end_, packet);
    network_.flush();
}

void RawPeer::poll() {
    for (NetworkEvent& event : network_.receive()) {
        // Must come before the filter below, or a new guest's own event would be skipped. From
        // then on, events of an earlier guest are ignored.
        if (event.type == NetworkEvent::Type::connected) other_end_ = event.socket;
        if (event.socket != other_end_) continue;
        if (event.type == NetworkEvent::Type::data) inbox_.push_back(std::move(event.data));
        if (event.type == NetworkEvent::Type::disconnected) other_end_ = SocketId::none;
    }
    network_.flush();
}

bool RawPeer::connected() {
    poll();
    return other_end_ != SocketId::none;
}

std::vector<Message> RawPeer::messages() {
    poll();
    std::vector<Message> all;
    // The whole inbox is decoded again on each call, with the SizeOf of that moment, and a packet
    // that cannot be decoded throws. Messages are returned again until forget().
    for (const Packet& packet : inbox_) all.push_back(decode(packet, SizeOf).message.value());
    return all;
}

std::vector<MessageId> RawPeer::received_ids() {
    std::vector<MessageId> ids;
    for (const Message& message : messages()) ids.push_back(id_of(message));
    return ids;
}

void RawPeer::forget() {
    // Takes in what is already waiting, so that it is dropped too and does not turn up later.
    poll();
    inbox_.clear();
}

SlowLink::SlowLink(Table& table) : table_(table), listener_(network_.listen(0, 1)) {
    // The hook keeps `this`, which is why the link cannot be copied and clears the hook when it
    // goes. It replaces any hook set before.
    table.after_each_frame = [this] { pass_on(); };
}

void SlowLink::pass_on() {
    for (NetworkEvent& event : network_.receive()) {
        if (event.type == NetworkEvent::Type::connected) {
            guest_ = event.socket;
            // The link joins the host only when its guest has arrived, so the host sees one
            // connection for that guest.
            host_ = network_.connect({client_ip, table_.port()});
        } else if (event.type == NetworkEvent::Type::data) {
            (event.socket == guest_ ? to_host_ : to_guest_).push_back(std::move(event.data));
        }
    }
    // Packets leave in the order they came, so lifting a hold delivers the whole backlog at the
    // next frame without reordering.
    const auto release = [this](std::vector<Packet>& waiting, SocketId to) {
        for (const Packet& packet : waiting) network_.send(to, packet);
        waiting.clear();
    };
    if (!hold_to_host) release(to_host_, host_.id());
    if (!hold_to_guest) release(to_guest_, guest_);
    network_.flush();
}

}  // namespace pellavint
