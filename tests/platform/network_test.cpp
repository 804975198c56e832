/*
 * Runs real sockets on the loopback interface to check framing, limits and the closing of
 * connections. In the fixture, guests connect to a server owned by host, and poll() moves data one
 * way: guests flush, then host receives and its events pile up in one list. Nothing calls
 * receive() on guests, so what host sends to them stays unread. Delivery takes an unknown time, so
 * the tests poll until enough events have come.
 */
#include <gmock/gmock.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include "platform/net/connection.h"
#include "support/raw_peer.h"
#include "support/waiting.h"

namespace pellavint {
namespace {

using testing::ElementsAre;
using Type = NetworkEvent::Type;

TEST(Framing, MessagesArriveWholeHoweverTheStreamIsCut) {
    const std::vector<Packet> sent{{7, 8}, {}, Packet(300, 9), {1}};
    Packet stream;
    for (const Packet& message : sent) append_framed(stream, message);
    // Four bytes of length, lowest first, come before the content.
    ASSERT_THAT(Packet(stream.begin(), stream.begin() + 6), ElementsAre(2, 0, 0, 0, 7, 8));

    // Cuts of one byte split even the lengths, while the largest cut hands over the four messages
    // at once. The empty message must come out as well.
    for (std::size_t cut = 1; cut <= stream.size(); ++cut) {
        Unframer unframer;
        std::vector<Packet> received;
        for (std::size_t from = 0; from < stream.size(); from += cut) {
            unframer.feed(Bytes(stream).subspan(from, std::min(cut, stream.size() - from)));
            while (unframer.has_message()) received.push_back(unframer.take_message());
        }
        ASSERT_EQ(received, sent) << "in pieces of " << cut;
    }
}

class NetworkTest : public testing::Test {
protected:
    Socket connect() { return guests.connect({"127.0.0.1", port}); }

    void poll() {
        guests.flush();
        for (NetworkEvent& event : host.receive()) events.push_back(std::move(event));
        host.flush();
    }
    long count(Type type) { return std::ranges::count(events, type, &NetworkEvent::type); }
    bool wait_for(Type type, long how_many) {
        return repeat_until([&] { return count(type) >= how_many; }, [&] { poll(); });
    }

    // A loopback broadcast address keeps broadcasts on this machine.
    Network host{"127.255.255.255"};
    Network guests;
    // Port 0 lets the system pick a free one. The port below is read from this socket, so it has
    // to be declared after it.
    Socket server = host.listen(0, 2);
    std::uint16_t port = server.local_endpoint().port;
    std::vector<NetworkEvent> events;
};

TEST_F(NetworkTest, CarriesTheLargestMessageAndWhatWasSentJustBeforeClosing) {
    Socket guest = connect();
    EXPECT_FALSE(guest.send(Packet(65537)));
    EXPECT_TRUE(guest.send(Packet(65536, 5)));
    ASSERT_TRUE(wait_for(Type::data, 1));
    EXPECT_EQ(events.back().data, Packet(65536, 5));
    EXPECT_EQ(events.back().peer, guest.local_endpoint());

    guest.send(Packet{1});
    // Hands the byte to the system before the socket closes. The host must then report the data
    // ahead of the disconnect.
    guests.flush();
    guest = {};
    ASSERT_TRUE(wait_for(Type::disconnected, 1));
    EXPECT_EQ(count(Type::data), 2);
    EXPECT_FALSE(host.send(events.back().socket, Packet{1}));
}

TEST_F(NetworkTest, AnOversizedLengthClosesThatConnectionAlone) {
    const Socket guest = connect();
    asio::io_context context;
    asio::ip::tcp::socket hostile(context);
    hostile.connect({asio::ip::address_v4::loopback(), port});
    // Read with the lowest byte first, this is a length of 65537, one more than the limit. The
    // length alone closes the connection, as no content follows.
    asio::write(hostile, asio::buffer(Packet{1, 0, 1, 0}));
    ASSERT_TRUE(wait_for(Type::disconnected, 1));
    EXPECT_EQ(events.back().peer.port, hostile.local_endpoint().port());

    guest.send(Packet{1});
    EXPECT_TRUE(wait_for(Type::data, 1));
}

TEST_F(NetworkTest, APeerThatNeverReadsIsClosed) {
    const Socket deaf = connect();
    ASSERT_TRUE(wait_for(Type::connected, 1));
    const SocketId connection = events.front().socket;
    // The system's own buffers take some megabytes before ours begins to fill.
    for (int sent = 0; sent < 1000 && host.send(connection, Packet(65536)); ++sent) host.flush();
    EXPECT_FALSE(host.send(connection, Packet{1}));
    EXPECT_TRUE(wait_for(Type::disconnected, 1));
}

TEST_F(NetworkTest, ABurstOfMoreThanAMegabyteIsForgivenForASecond) {
    asio::io_context context;
    asio::ip::tcp::socket socket(context, asio::ip::tcp::v4());
    socket.set_option(asio::socket_base::send_buffer_size(4096));
    socket.connect({asio::ip::address_v4::loopback(), port});
    Connection connection(std::move(socket), SocketId{1}, SocketId::none, {});
    // 48 * 65536 bytes are 3 megabytes. Nothing reads at the other end and the system's send
    // buffer is small, so they stay queued in the connection. It bears this for 60 flushes, a
    // second's worth of frames, and ends at the next.
    for (int n = 0; n < 48; ++n) connection.send(Packet(65536));
    for (int frame = 0; frame < 60; ++frame) connection.flush();
    EXPECT_FALSE(connection.finished());
    connection.flush();
    EXPECT_TRUE(connection.finished());
}

TEST_F(NetworkTest, AFloodIsRationedAndDoesNotHoldUpOthers) {
    const Socket flooder = connect();
    const Socket other = connect();
    ASSERT_TRUE(wait_for(Type::connected, 2));
    for (int n = 0; n < 20000; ++n) flooder.send(Packet{1});
    other.send(Packet{2});

    const auto other_heard = [&] {
        return std::ranges::count(events, Packet{2}, &NetworkEvent::data) > 0;
    };
    ASSERT_TRUE(repeat_until(other_heard, [&] { poll(); }));
    // The other guest was heard before even half of the flood was taken in. The count of 20001
    // then shows that rationing delays messages but loses none.
    EXPECT_LT(count(Type::data), 10000);
    EXPECT_TRUE(wait_for(Type::data, 20001));
}

TEST_F(NetworkTest, APortTakesOneServerAndIsFreeAgainAtOnce) {
    EXPECT_FALSE(guests.listen(port, 1));
    const Socket guest = connect();
    ASSERT_TRUE(wait_for(Type::connected, 1));
    // Closes the server while a guest is connected. Such a connection can keep a port busy for a
    // while after closing, yet the new server must get it at once.
    server = {};
    EXPECT_FALSE(connect());
    EXPECT_TRUE(host.listen(port, 1));
}

TEST_F(NetworkTest, EveryListenerOnAMachineHearsABroadcast) {
    // Broadcasts go over UDP, so the TCP server on the same port number is not in the way.
    const Socket first = host.listen_for_broadcasts(port);
    const Socket second = host.listen_for_broadcasts(port);
    host.broadcast(port, Packet{4, 2});
    ASSERT_TRUE(wait_for(Type::data, 2));
    EXPECT_NE(events[0].socket, events[1].socket);
    EXPECT_THAT(events[1].data, ElementsAre(4, 2));
}

TEST(ByteBuffer, ErrorsAreSeenAndStick) {
    ByteBuffer buffer = ByteBuffer::fixed(5);
    buffer.write_s16(-2);
    buffer.write_string("ab");
    EXPECT_TRUE(buffer.ok());
    const Packet written(buffer.bytes().begin(), buffer.bytes().end());
    EXPECT_THAT(written, ElementsAre(0xFE, 0xFF, 'a', 'b', 0));
    // The five bytes are used up, and even an empty string needs one for its final zero.
    buffer.write_string("");
    EXPECT_FALSE(buffer.ok());

    buffer.rewind();
    // One more than a signed 16-bit number can hold. The valid write after it does not make the
    // buffer ok again.
    buffer.write_s16(32768);
    buffer.write_s16(1);
    EXPECT_FALSE(buffer.ok());

    // Without the final zero the string has no end: it reads as empty, and so does what follows,
    // as 0.
    ByteReader reader(Bytes(written).first(4));
    EXPECT_EQ(reader.read_s16(), -2);
    EXPECT_EQ(reader.read_string(), "");
    EXPECT_EQ(reader.read_s16(), 0);
    EXPECT_FALSE(reader.ok());
}

}  // namespace
}  // namespace pellavint
