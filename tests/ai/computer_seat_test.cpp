/*
 * Checks how the computer picks a build point, a view and a piece, and when it makes no move and
 * the turn stays put. The fixture launches a game with one host; its tests set marks or cells
 * directly or click a button, then look at the host's state and, for moves, at what a listening
 * peer received. The last test builds its own table with a guest.
 */
#include "ai/computer_seat.h"

#include <gmock/gmock.h>

#include <set>

#include "rules/view_tables.h"
#include "support/moves.h"
#include "support/raw_peer.h"

namespace pellavint {
namespace {

using enum PieceId;
using testing::ElementsAre;

// The host alone, at its own first turn, with a listener in seat 2 that the computer plays.
class ComputerSeat : public testing::Test {
protected:
    // The listener is a member, so it exists before this body settles the table and launches the
    // game.
    ComputerSeat() {
        table.settle();
        table.launch();
    }

    object_AI_player& first_seat() { return *host.find<object_AI_player>(); }
    Grid& marks() { return host.board().AI_player_array[{1}]; }

    Table table;
    Player& host = table.host();
    RawPeer listener{table.port()};
};

TEST_F(ComputerSeat, AnswersWithItsFirstPieceInTheFirstViewThatFitsAtItsLastBuildPoint) {
    const Board fresh = host.board();
    host.click(at::skip);
    table.settle();

    // Starts from view 0 at seat 2's last build point; the loop ends at the first view that is
    // legal on the board as it was before the skip.
    Move expected{Lnub, 0, {22, 3}};
    while (!is_legal(fresh, fresh, {2}, expected)) ++expected.view;
    for (const Cell step : views_of(Lnub)[expected.view].cells()) {
        EXPECT_EQ(host.board().board_array[expected.anchor + step], 2);
    }
    EXPECT_EQ(host.match().turn, Seat{1});
    EXPECT_EQ(host.board().current_player_array, fresh.AI_player_array[{1}]);

    // The host needs an echo only of the move after which a person is to play.
    std::vector<std::pair<int, bool>> sent;
    for (const TurnData& move : listener.received<TurnData>()) {
        sent.emplace_back(move.mover.number, move.auto_field);
    }
    EXPECT_THAT(sent, ElementsAre(std::pair(2, true), std::pair(3, true), std::pair(4, false)));
}

TEST_F(ComputerSeat, GoesThroughItsPiecesInAFixedOrderAndThenHoldsTheTurn) {
    host.match().player_auto = {{true, false, false, false}};
    // One pass more than there are pieces: the 22nd finds none left and must leave the turn with
    // seat 1.
    for (int move = 0; move <= piece_count; ++move) {
        // Room for anything, every time.
        host.board().board_array = marks() = {};
        marks()[{11, 11}] = 10;
        host.match().turn = {1};
        table.settle();
    }
    std::vector<PieceId> order;
    for (const TurnData& move : listener.received<TurnData>()) order.push_back(move.piece);
    // The order of the ids, except that Z5 comes second and _3L after Z4.
    EXPECT_THAT(order, ElementsAre(Lnub, Z5, LZ, boxNub, Inub, _5M, _5Angle, _5C, Plus, T5, _5L, I5,
                                   I4, I3, I2, _4L, Box, T4, Z4, _3L, Single));
    EXPECT_EQ(host.match().turn, Seat{1});
    EXPECT_FALSE(host.find<object_Place>());
}

TEST_F(ComputerSeat, TakesTheLastOfFiveBuildPointsAndDrawsAmongSix) {
    const auto columns_chosen = [&] {
        std::set<int> columns;
        // If the draws are even, 200 of them miss a given one of six points with a chance of
        // (5/6)^200, about 10^-16.
        for (int n = 0; n < 200; ++n) {
            first_seat().script_search_buildable(10);
            columns.insert(host.state().ai.Search_Xacross);
        }
        return columns;
    };
    // The fifth build point: the four from the start are in columns 0 to 3.
    marks()[{8, 5}] = 10;
    EXPECT_THAT(columns_chosen(), ElementsAre(8));
    marks()[{9, 5}] = 10;
    EXPECT_THAT(columns_chosen(), ElementsAre(0, 1, 2, 3, 8, 9));
}

TEST_F(ComputerSeat, IsStuckWhenItsLastBuildPointIsCoveredThoughOthersAreFree) {
    host.board().board_array[{3, 0}] = 2;
    const Board before = host.board();
    host.click(at::auto_play);
    table.settle();
    EXPECT_EQ(host.match().turn, Seat{1});
    EXPECT_EQ(host.board().board_array, before.board_array);
    EXPECT_EQ(host.board().AI_player_array, before.AI_player_array);
    EXPECT_TRUE(listener.received<TurnData>().empty());
}

TEST(SeatTwo, IsNoComputerSeatOnItsOwnMachineEvenIfItsPlayerIsCalledEmpty) {
    Table table;
    table.host();
    Player& guest = table.add("[Player]\nName=Empty");
    guest.join();
    table.settle();
    table.launch();
    // Nobody has joined for seats 3 and 4, so the computer has those.
    EXPECT_THAT(guest.match().player_auto.values, ElementsAre(false, false, true, true));
}

}  // namespace
}  // namespace pellavint
