/*
 * Checks the wire codec against packets written out by hand. One table pairs messages with their
 * exact bytes, and the first test sends each pair through encoding, decoding and every sort of
 * buffer, then cuts the packet short. The other two tests feed decode numbers with impossible
 * values, which must come back broken, and ids it has no handler for, which must come back neither
 * broken nor as a message.
 */
#include "wire/codec.h"

#include <gmock/gmock.h>

#include "support/raw_peer.h"

namespace pellavint {
namespace {

// A turn packet carries no cell count, so decode has to be told the size: here each grid is four
// numbers.
constexpr int SizeOf = 1;  // a board of four cells

// Numbers come first, then each text with a closing zero byte, so an empty text still takes one
// byte.
Packet with_text(const std::vector<int>& numbers, std::initializer_list<std::string_view> texts) {
    Packet packet = packet_of_numbers(numbers);
    for (const std::string_view text : texts) {
        packet.insert(packet.end(), text.begin(), text.end());
        packet.push_back(0);
    }
    return packet;
}

// The grid is sent row by row after the id and one more number. Row 1, column 2 is therefore at 2
// + 201 + 2 = 205, and a value in any other order would miss it.
std::pair<Message, Packet> command_grid() {
    CommandArray commands{{2}};
    commands.grid[0][1][2] = -7;
    std::vector<int> numbers(2 + 15 * 201);
    numbers[0] = 21;
    numbers[1] = 2;
    numbers[2 + 201 + 2] = -7;
    return {commands, packet_of_numbers(numbers)};
}

// The first entry is spelled in raw bytes to pin the layout: two bytes a number, low byte first.
// The two turn entries differ in their flag: with 0 the second grid is left out, not sent as
// zeros.
std::vector<std::pair<Message, Packet>> every_message() {
    const auto numbers = packet_of_numbers;
    return {
        {AutoStatus{{3}, true}, {1, 0, 3, 0, 1, 0}},
        {Welcome{{2}, {"a", "", "", "", "", "", "", "", "", "z"}},
         with_text({8, 2}, {"a", "", "", "", "", "", "", "", "", "z"})},
        {Launch{{5}}, numbers({9, 5})},
        {AddUnit{{2}, UnitKind::wall, -3, 300, 200, 5, 6, 1, 7},
         numbers({12, 2, 8, -3, 300, 200, 5, 6, 1, 7})},
        {RemoveUnit{{2}, UnitKind::power, 3, 4, 5, 2}, numbers({13, 2, 1, 3, 4, 5, 2})},
        {MoveUnit{{2}, UnitKind::light_jet, 3, 4, 5, 1, 7}, numbers({14, 2, 6, 3, 4, 5, 1, 7})},
        {KeepAlive{}, numbers({16})},
        {Greeting{"Zoë"}, with_text({17}, {"Zoë"})},
        {Chat{{4}, "", "hi"}, with_text({18, 4}, {"", "hi"})},
        {TurnData{{2}, true, PieceId{32}, {0, 1, 4, 100}, {2, 20, 21, 100}},
         numbers({20, 2, 1, 32, 0, 1, 4, 100, 2, 20, 21, 100})},
        {TurnData{{5}, false, PieceId::Box, {0, 1, 4, 100}}, numbers({20, 5, 0, 17, 0, 1, 4, 100})},
        command_grid(),
        {MatchRoom{{2}}, numbers({22, 2})},
        {LaunchRts{{2}}, numbers({23, 2})},
        {SelectionOne{{2}, 1, 3, 4}, numbers({24, 2, 1, 3, 4})},
        {SelectionTwo{{2}, 1, 3, 4}, numbers({25, 2, 1, 3, 4})},
        {NameTable{{{"a", "b", "c", "d"}}}, with_text({26}, {"a", "b", "c", "d"})},
        {SeatName{{32}, "Bob"}, with_text({27, 32}, {"Bob"})},
        {SkipTurn{{4}}, numbers({28, 4})},
        {NewGame{}, numbers({29})},
        {BoardOption{2}, numbers({30, 2})},
        {GameTimer{true}, numbers({31, 1})},
        {TurnTime{25}, numbers({32, 25})},
    };
}

TEST(Codec, EveryMessageHasItsBytesAndNoShorterFormIsTaken) {
    SendBuffers buffers;
    for (const auto& [message, bytes] : every_message()) {
        SCOPED_TRACE(id_of(message));
        EXPECT_EQ(packet_of(message), bytes);
        EXPECT_EQ(packet_of(decode(bytes, SizeOf).message.value()), bytes);
        EXPECT_TRUE(encode(message, buffers.for_writing(id_of(message))));
        EXPECT_TRUE(encode(message, buffers.for_relaying(id_of(message))));
        // Tries each length up to 50, then strides that grow with the length (50, 52, 54), so the
        // 6034 bytes of the command grid don't take thousands of decodes.
        for (std::size_t size = 0; size < bytes.size(); size += 1 + size / 50) {
            const Decoded cut = decode(Bytes(bytes).first(size), SizeOf);
            EXPECT_TRUE(cut.broken && !cut.message) << size;
        }
    }
}

TEST(Codec, ValuesThatCannotBeAreRefused) {
    const std::vector<int> cases[] = {
        {1, 2, 2},  // a toggle
        {9, 0},
        {9, 33},
        {23, -1},  // a seat
        {28, 0},
        {28, 5},  // a skipped seat
        {30, 3},
        {30, -1},
        {32, -10},                                    // an option
        {20, 2, 0, 0, 0, 0, 0, 5, 0, 0, 0, 0},        // a board code
        {20, 2, 0, 0, 0, 0, 0, 20, 0, 0, 0, 0},       // a mark on the board
        {20, 2, 0, 0, 0, 0, 0, 256, 0, 0, 0, 0},      // a code that wraps to 0
        {20, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 30},       // another seat's mark
        {20, 2, 0, 33, 0, 0, 0, 0, 0, 0, 0, 0},       // a piece
        {20, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},  // larger grids
        {12, 2, 8, 0, 0, 201, 0, 0, 1, 0},            // a unit id
        {13, 2, 1, -1, 0, 0, 1},
        {14, 2, 6, 201, 0, 0, 1, 0},
        {13, 2, 9, 0, 0, 0, 1},
        {13, 2, 0, 0, 0, 0, 1},  // a unit kind
        {13, 2, 1, 0, 0, 0, 3},  // a team
    };
    for (const std::vector<int>& numbers : cases) {
        EXPECT_TRUE(decode(packet_of_numbers(numbers), SizeOf).broken)
            << testing::PrintToString(numbers);
    }
    // Built by the encoder because it would need 3017 numbers; it differs from the accepted grid
    // in its second number, 5 instead of 2.
    EXPECT_TRUE(decode(packet_of(CommandArray{{5}}), SizeOf).broken);
}

TEST(Codec, AnIdWithoutAHandlerIsNoError) {
    for (const int id : {0, 4, 19, 99, -1}) {
        const Decoded decoded = decode(packet_of_numbers({id, 1, 2}), SizeOf);
        EXPECT_FALSE(decoded.broken || decoded.message) << id;
    }
}

}  // namespace
}  // namespace pellavint
