/*
 * Tests a guest's client against a raw peer that plays the host and can send whatever a test
 * needs, even messages a real host would not. The fixture connects the two, tell() sends one
 * message and lets it arrive, and the tests then read the guest's session, board, screen and log.
 * They cover the greeting, chat groups, moves, rejected messages and received units.
 */
#include "lobby/client.h"

#include <gmock/gmock.h>

#include "core/rooms.h"
#include "modes/strategy/field_objects.h"
#include "support/moves.h"
#include "support/raw_peer.h"

namespace pellavint {
namespace {

using testing::ElementsAre;

// A guest whose host says what it likes.
class Client : public testing::Test {
protected:
    // The raw host already exists when the guest joins, because members are built before this
    // body. Waiting for the connection matters, as tell() needs a peer to send to.
    Client() {
        guest.join();
        table.run_until([&] { return host.connected(); });
    }

    void tell(const Message& message) {
        host.send(message);
        table.settle();
    }

    Table table;
    RawPeer host{table.port(), RawPeer::Role::host};
    Player& guest = table.add("[Player]\nName=Bob");
};

TEST_F(Client, WaitsForItsNumberBeforeItSendsItsSeatNameAndThenKeepsAlive) {
    table.settle();
    EXPECT_THAT(host.received_ids(), ElementsAre(NAME_CMD));
    // The names are indexed by seat number, with entry 0 in front. The guest keeps its own name in
    // place of the "three" it was sent, and the entry past the list stays "Empty".
    tell(Welcome{{3}, {"zero", "one", "two", "three"}});
    EXPECT_EQ(host.received<SeatName>().at(0).sender, Seat{3});
    EXPECT_EQ(host.received<SeatName>().at(0).name, "Bob");
    EXPECT_THAT(std::span(guest.session().player_name_array).first(5),
                ElementsAre("zero", "one", "two", "Bob", "Empty"));
    // In 240 frames exactly two keep-alive messages are due.
    table.run(240);
    EXPECT_THAT(host.received_ids(),
                ElementsAre(NAME_CMD, SEAT_NAME_CMD, KEEP_ALIVE_CMD, KEEP_ALIVE_CMD));
}

TEST_F(Client, ShowsOnlyTheLinesOfItsChatGroup) {
    tell(Chat{{1}, "elsewhere", "hidden"});
    tell(Chat{{1}, "", "shown"});
    EXPECT_TRUE(guest.shows("shown") && !guest.shows("hidden"));
}

TEST_F(Client, ObeysTheMessagesThatOurOwnHostNeverSends) {
    tell(GameTimer{true});
    tell(MatchRoom{{4}});
    EXPECT_TRUE(guest.session().game_timer);
    EXPECT_EQ(guest.room(), room_game_room_pell);
    EXPECT_EQ(guest.session().my_client_id, Seat{4});

    // Seat 7 lies beyond the four that play, and the seat grid is left empty, yet the guest takes
    // over the board.
    TurnData watchers_move{{7}, false, PieceId::Lnub, std::vector<CellCode>(23 * 23, 3)};
    tell(watchers_move);
    EXPECT_EQ(cells_of(guest.board(), {3}), 23 * 23);
    EXPECT_EQ(guest.match().turn, Seat{1});
}

TEST_F(Client, ABrokenMessageChangesNothing) {
    tell(Launch{{2}});
    const Grid before = guest.board().board_array;
    TurnData bad_at_the_end{{2},
                            false,
                            PieceId::Lnub,
                            std::vector<CellCode>(23 * 23, 2),
                            std::vector<CellCode>(23 * 23)};
    // The bad value sits in the very last cell, so it comes to light after all the rest has been
    // read. An unchanged board shows that nothing is applied before the whole message has passed.
    bad_at_the_end.seat_grid.back() = 99;
    for (const Message& message :
         std::vector<Message>{bad_at_the_end, BoardOption{7}, SkipTurn{{9}}, Launch{{40}}}) {
        // Cleared each time, so that every message has to cause its own complaint.
        guest.log.clear();
        tell(message);
        EXPECT_TRUE(guest.logged("broken"));
    }
    EXPECT_EQ(guest.board().board_array, before);
    EXPECT_TRUE(pad_piece(guest, PieceId::Lnub));
    EXPECT_EQ(guest.session().game_board, 0);
    EXPECT_EQ(guest.match().turn, Seat{1});
}

TEST_F(Client, ARoomTakesOnlySoManyReceivedUnits) {
    constexpr int most = 16 * 201;
    // Counting from 1 leaves the room one unit short of the limit of 3216. Of the three units that
    // follow, one fits and two are dropped.
    for (int n = 1; n < most; ++n) guest.world().create<object_other>({}, UnitKind::wall, 1);
    for (int n = 0; n < 3; ++n) tell(AddUnit{{2}, UnitKind::wall, 0, 0, 0, 0, 0, 1});
    EXPECT_EQ(instance_count(guest.world(), is_a<object_other>), most);
}

TEST_F(Client, AWallThatComesBeforeAnyMatchSnapsToSixteen) {
    // Snapping rounds down, not towards zero: 47 becomes 32, and -1 becomes -16.
    tell(AddUnit{{2}, UnitKind::wall, 47, -1, 0, 0, 0, 1});
    EXPECT_EQ(guest.find<object_other>()->position, (Point{32, -16}));
}

}  // namespace
}  // namespace pellavint
