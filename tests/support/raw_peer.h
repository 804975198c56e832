#pragma once

#include <vector>

#include "support/table.h"
#include "wire/codec.h"

namespace pellavint {

using Packet = std::vector<std::uint8_t>;

Packet packet_of(const Message& message);
Packet packet_of_numbers(const std::vector<int>& numbers);

// One end of a connection that says whatever it is told to, in place of a guest or of a host.
class RawPeer {
public:
    enum class Role { guest, host };

    explicit RawPeer(std::uint16_t port, Role role = Role::guest);

    // At once. A host sends to the guest that connected last.
    void send(const Message& message) { send_packet(packet_of(message)); }
    void send_packet(Bytes packet);

    void poll();
    bool connected();

    // All that has arrived so far.
    template <class M>
    std::vector<M> received() {
        std::vector<M> found;
        for (const Message& message : messages()) {
            if (const M* wanted = std::get_if<M>(&message)) found.push_back(*wanted);
        }
        return found;
    }
    std::vector<MessageId> received_ids();
    void forget();

    int SizeOf = Grid::side - 1;

private:
    std::vector<Message> messages();

    Network network_;
    Socket socket_;
    SocketId other_end_;
    std::vector<Packet> inbox_;
};

// Stands between one guest and the host, and can hold their messages back.
class SlowLink {
public:
    explicit SlowLink(Table& table);
    SlowLink(const SlowLink&) = delete;
    SlowLink& operator=(const SlowLink&) = delete;
    ~SlowLink() { table_.after_each_frame = {}; }

    // For the guest to join on.
    std::uint16_t port() const { return listener_.local_endpoint().port; }

    bool hold_to_host = false;
    bool hold_to_guest = false;

private:
    void pass_on();

    Table& table_;
    Network network_;
    Socket listener_;
    Socket host_;
    SocketId guest_{};
    std::vector<Packet> to_host_;
    std::vector<Packet> to_guest_;
};

}  // namespace pellavint
