/*
 * Checks what the server passes on, to whom and in what order. A real host runs the server while
 * four raw guests send it messages, and guest 3 serves as the listener whose received ids show
 * what was relayed. The server compares the number inside a message with the connection it came
 * from, and lets a launch decide who may move. Rejected messages show up as silence at guest 3, in
 * some tests also as a line in the host's log.
 */
#include <gmock/gmock.h>

#include "support/raw_peer.h"
#include "support/waiting.h"

namespace pellavint {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A well-formed move has a board of side times side cells. The second grid has that size too for a
// seat that plays, but stays empty for one that does not, such as 5.
TurnData move_of(int seat, PieceId piece = PieceId::Single, bool auto_field = false) {
    const std::vector<CellCode> grid(Grid::side * Grid::side);
    return {{seat}, auto_field, piece, grid, Seat{seat}.plays() ? grid : std::vector<CellCode>()};
}

// A host, and guests 2 to 5 who say what they like.
class Server : public testing::Test {
protected:
    // Lets all greetings arrive first, so that a test starts with every guest welcomed.
    Server() { table.settle(); }

    void launch() {
        // The guests name themselves and the names arrive before the launch, so none of that
        // traffic is left to mix with what a test counts.
        for (int seat = 2; seat <= 5; ++seat) guest(seat).send(SeatName{{seat}, "Guest"});
        table.settle();
        table.launch();
    }

    // Seat 1 is the host, so guest 2 is at index 0; at() throws for a seat outside 2 to 5.
    RawPeer& guest(int seat) { return guests.at(seat - 2); }

    // What guest 3 hears of it.
    std::vector<MessageId> relayed(int seat, const Message& message) {
        // Forgetting first means that the ids returned stem from this one message. An empty result
        // means that it was not relayed.
        guest(3).forget();
        guest(seat).send(message);
        table.settle();
        return guest(3).received_ids();
    }

    Table table;
    Player& host = table.host("Ann", "Time=20");
    // The order matters: the peers connect one after the other, which gives them the numbers 2 to
    // 5 that guest() counts on.
    std::array<RawPeer, 4> guests{RawPeer(table.port()), RawPeer(table.port()),
                                  RawPeer(table.port()), RawPeer(table.port())};
};

TEST_F(Server, GreetsWithItsOptionsAndNamesTheSeatsJustBeforeTheLaunch) {
    EXPECT_THAT(guest(3).received_ids(), ElementsAre(WELCOME_CMD, BOARD_OPTION_CMD, TURN_TIME_CMD));
    EXPECT_EQ(guest(3).received<Welcome>().at(0).pre_launch_id, Seat{3});
    EXPECT_EQ(guest(3).received<Welcome>().at(0).names[1], "Ann");
    EXPECT_EQ(guest(3).received<TurnTime>().at(0).seconds, 20);
    guest(3).forget();
    table.launch();
    EXPECT_THAT(guest(3).received_ids(), ElementsAre(NAME_TABLE_CMD, LAUNCH_CMD));
}

TEST_F(Server, RelaysEverythingOnceInTheNextFrameKindByKind) {
    launch();
    guest(3).forget();
    for (const int round : {1, 2}) {
        for (const Message& message :
             std::vector<Message>{SkipTurn{{round}}, SeatName{{2}, "Bob"}, SelectionTwo{{2}},
                                  SelectionOne{{2}}, CommandArray{{2}}, move_of(2, PieceId{round}),
                                  MoveUnit{{2}, UnitKind::wall, 0, 0, 0, 1},
                                  RemoveUnit{{2}, UnitKind::wall, 0, 0, 0, 1},
                                  AddUnit{{2}, UnitKind::wall, 0, 0, 0, 0, 0, 1},
                                  Chat{{2}, "", std::to_string(round)}}) {
            guest(2).send(message);
        }
    }
    table.run();
    // The step between two looks is empty, so no further frame runs: the single frame above must
    // have relayed everything, and only the delivery is waited for.
    ASSERT_TRUE(repeat_until([&] { return guest(3).received<SkipTurn>().size() == 2; }, [] {}));
    table.settle();
    // Twenty messages went out, alternating by round, yet they arrive grouped by kind, each kind
    // in the order sent. Nineteen ids are left because 26 comes once for both rounds.
    EXPECT_THAT(guest(3).received_ids(), ElementsAre(18, 18, 12, 12, 13, 13, 14, 14, 20, 20, 21, 21,
                                                     24, 24, 25, 25, 26, 28, 28));
    EXPECT_EQ(guest(3).received<Chat>().at(0).line, "1");
    EXPECT_EQ(guest(3).received<TurnData>().at(1).piece, PieceId{2});
    EXPECT_EQ(host.match().turn, Seat{3});
}

TEST_F(Server, DropsWhatIsSentUnderAnotherNumber) {
    launch();
    for (const Message& forged : std::vector<Message>{
             SeatName{{1}, "Eve"}, Chat{{3}, "", "hi"}, AutoStatus{{1}, true}, move_of(1),
             AddUnit{{3}, UnitKind::wall, 0, 0, 0, 0, 0, 1},
             RemoveUnit{{3}, UnitKind::wall, 0, 0, 0, 1}, MoveUnit{{3}, UnitKind::wall, 0, 0, 0, 1},
             CommandArray{{3}}, SelectionOne{{3}}, SelectionTwo{{3}}}) {
        // Cleared in each round, so that the log line found below belongs to this message and not
        // to the one before.
        host.log.clear();
        EXPECT_THAT(relayed(2, forged), IsEmpty()) << id_of(forged);
        EXPECT_TRUE(host.logged("another seat"));
    }
    // The forged AutoStatus for seat 1 must not have taken effect at the host either.
    EXPECT_THAT(host.match().player_auto.values, testing::Each(false));
}

TEST_F(Server, OnlyASeatThatALaunchGaveMayMoveButAnyoneMaySkip) {
    EXPECT_THAT(relayed(2, move_of(2)), IsEmpty());
    relayed(2, AutoStatus{{2}, true});
    EXPECT_FALSE(host.match().player_auto[{2}]);
    launch();
    EXPECT_THAT(relayed(5, move_of(5)), IsEmpty());
    EXPECT_THAT(relayed(5, AutoStatus{{5}, true}), IsEmpty());
    // The number in a SkipTurn is the seat to be skipped and not the sender, so seat 5, which has
    // no turn of its own, may send it for seat 2.
    EXPECT_THAT(relayed(5, SkipTurn{{2}}), ElementsAre(SKIP_TURN_CMD));
    EXPECT_THAT(relayed(2, move_of(2)), ElementsAre(TURN_DATA_CMD));
}

TEST_F(Server, PassesOnNothingThatIsBrokenOrItsOwnToSay) {
    launch();
    TurnData small_board = move_of(2);
    // Both grids shrink together, so they still agree with each other and only the wrong size can
    // be the reason for the refusal.
    small_board.board.resize(19 * 19);
    small_board.seat_grid.resize(19 * 19);
    EXPECT_THAT(relayed(2, small_board), IsEmpty());
    EXPECT_TRUE(host.logged("broken, id 20"));
    // SkipTurn fails here because seat 5 does not play and cannot be skipped. The turn is still
    // with seat 1 at the end, so none of these had an effect on the match.
    for (const Message& message :
         std::vector<Message>{SkipTurn{{5}}, NewGame{}, Launch{{2}}, BoardOption{1}, NameTable{},
                              GameTimer{}, Greeting{"Eve"}, KeepAlive{}, KeyValues{}}) {
        EXPECT_THAT(relayed(2, message), IsEmpty()) << id_of(message);
    }
    EXPECT_EQ(host.match().turn, Seat{1});
}

TEST_F(Server, LeavesTheHostOutOfItsOwnComputerMovesAndOfNobodyElses) {
    launch();
    // The host may send for seat 3, since it moves for the computer. The guests get the move, but
    // it is not sent back to the host, whose turn therefore stays at 1.
    host.game().link.send(move_of(3, PieceId::Single, true));
    table.settle();
    EXPECT_EQ(guest(2).received<TurnData>().size(), 1U);
    EXPECT_EQ(host.match().turn, Seat{1});
    // An automatic move of a guest does reach the host, and a move by seat 2 hands the turn to
    // seat 3.
    relayed(2, move_of(2, PieceId::Single, true));
    EXPECT_EQ(host.match().turn, Seat{3});
}

TEST_F(Server, LaunchRtsSeatsEverybodyAsSoonAsItIsPressed) {
    host.press(at::launch_rts);
    table.settle();
    EXPECT_EQ(guest(4).received<LaunchRts>().at(0).seat, Seat{4});
    EXPECT_FALSE(host.session().game_started);
}

}  // namespace
}  // namespace pellavint
