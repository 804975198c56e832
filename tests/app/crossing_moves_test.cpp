// What happens when moves, skips and the Auto switch meet on their way through the host.

#include <gmock/gmock.h>

#include "support/moves.h"
#include "support/raw_peer.h"

namespace pellavint {
namespace {

using enum PieceId;
using testing::ElementsAre;

// A host, a guest on a slow link, and the computer in seats 3 and 4.
class CrossingMoves : public testing::Test {
protected:
    // The members are built in order: the link needs the table, the guest joins through the link,
    // and only then is the game launched.
    CrossingMoves() { table.launch(); }

    void finish(Player& player, PieceId piece) {
        play(player, piece);
        table.settle();
    }
    void press(Player& player, Point button) {
        player.click(button);
        table.settle();
    }

    // With Auto on, but unable to move, since its last build point is covered.
    void make_stuck_computer_of(Player& player, Cell last_build_point) {
        // Written on every machine, because expect_everywhere compares their boards.
        for (Player& each : table.players) each.board().board_array[last_build_point] = 4;
        press(player, at::auto_play);
    }

    void expect_everywhere(Seat turn, std::array<int, seat_count> scores) {
        table.settle();
        for (Player& player : table.players) {
            EXPECT_EQ(player.match().turn, turn);
            EXPECT_EQ(player.match().player_score.values, scores);
            EXPECT_EQ(player.board().board_array, host.board().board_array);
            EXPECT_EQ(player.board().AI_player_array, host.board().AI_player_array);
        }
    }

    Table table;
    Player& host = table.host();
    SlowLink link{table};
    Player& guest = table.join("Bob", link.port());
};

TEST_F(CrossingMoves, TheComputerPassesOverPiecesPlacedByHand) {
    RawPeer listener(table.port());
    finish(host, Lnub);
    finish(guest, Lnub);
    press(guest, at::auto_play);
    press(host, at::auto_play);
    for (const Seat seat : {Seat{1}, Seat{2}}) {
        std::vector<PieceId> pieces;
        for (const TurnData& move : listener.received<TurnData>()) {
            if (move.mover == seat) pieces.push_back(move.piece);
        }
        // The listener also hears the moves by hand, so this means at least two by the computer,
        // and the single Lnub below is the one placed by hand.
        EXPECT_GT(pieces.size(), 2U);
        EXPECT_EQ(std::ranges::count(pieces, Lnub), 1);
    }
}

TEST_F(CrossingMoves, AGuestBuildsOnWhatTheComputerPlacedForIt) {
    press(guest, at::auto_play);
    finish(host, Single);
    press(guest, at::auto_play);
    EXPECT_FALSE(pad_piece(guest, Lnub));
    finish(host, I2);

    // At a build point that only the computer's piece gives.
    Cell anchor;
    guest.board().for_each_cell([&](Cell cell) {
        if (guest.board().AI_player_array[{2}][cell] == 20 && cell.down > 3) anchor = cell;
    });
    play(guest, Move{Single, 0, anchor});
    // Seat 2 has five cells from the computer and one by hand; seats 3 and 4 have had two turns of
    // five cells each.
    expect_everywhere({1}, {3, 6, 10, 10});
}

TEST_F(CrossingMoves, AMoveThatCrossesASkipErasesNothing) {
    finish(host, Single);
    link.hold_to_host = link.hold_to_guest = true;
    finish(guest, I2);
    press(host, at::skip);
    ASSERT_THAT(host.match().player_score.values, ElementsAre(1, 0, 5, 5));
    // The guest's move, still held, carries a whole board from before seats 3 and 4 moved, so
    // copying it as it stands would reopen their cells.
    const Grid before = host.board().board_array;

    link.hold_to_host = link.hold_to_guest = false;
    // The late I2 adds 2 and hands the turn on, so seats 3 and 4 play a second time, 5 + 5.
    expect_everywhere({1}, {1, 2, 10, 10});
    host.board().for_each_cell([&](Cell cell) {
        EXPECT_TRUE(before[cell] == open || host.board().board_array[cell] == before[cell]);
    });
}

TEST_F(CrossingMoves, ADropThatCrossesTheComputersMoveForTheSameSeatLosesNoMarks) {
    finish(host, Single);
    link.hold_to_guest = true;
    press(guest, at::auto_play);
    const Grid after_the_computer = host.board().AI_player_array[{2}];
    // Makes sure the computer left this cell free for the drop. The extra parentheses keep the
    // macro from splitting its arguments at the comma.
    ASSERT_EQ(host.board().board_array[(Cell{19, 0})], open);
    play(guest, Move{Single, 0, {19, 0}});
    link.hold_to_guest = false;
    expect_everywhere({1}, {1, 6, 10, 10});
    host.board().for_each_cell([&](Cell cell) {
        const CellCode mark = after_the_computer[cell];
        // Cells covered by seat 2 and its illegal marks must last. A build mark, 20, may rightly
        // vanish under the new piece or beside it.
        EXPECT_TRUE((mark != 2 && mark != 21) || host.board().AI_player_array[{2}][cell] == mark);
    });
}

TEST_F(CrossingMoves, ALateMoveRestartsTheNextTurnsClockOnTheHostToo) {
    host.match().player_auto[{3}] = false;
    finish(host, Single);
    link.hold_to_host = true;
    finish(guest, I2);
    press(host, at::skip);
    // Lets the clock of seat 3 run on at the host, so that a missing restart would show as a gap
    // between the timers.
    table.run(frame_rate);
    link.hold_to_host = false;
    expect_everywhere({3}, {1, 2, 0, 0});
    EXPECT_NEAR(host.match().turn_timer, guest.match().turn_timer, 2);
}

TEST_F(CrossingMoves, TheLateEchoOfAComputerMoveErasesNothing) {
    press(host, at::skip);
    const Move move{I2, 0, {0, 3}};
    carry(host, move);
    guest.click(at::skip);
    // Stops at the frame in which the host has seat 4's move; settling would deliver the echo
    // before the click.
    ASSERT_TRUE(table.run_until([&] { return host.match().player_score[{4}] > 0; }));
    host.click(centre_of(host.board(), move.anchor));  // seat 4's echo is still under way
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(host.match().player_score[{1}], 2);
        table.run();
    }
    expect_everywhere({2}, {2, 0, 5, 5});
}

TEST_F(CrossingMoves, AMoveByHandCountsWhileAutoIsOn) {
    make_stuck_computer_of(host, {3, 0});
    make_stuck_computer_of(guest, {22, 3});
    play(host, Move{I2, 0, {0, 3}});
    // Seat 4's 2 points are the two cells covered to block the others. They stay in its score
    // below, 2 + 5 = 7.
    expect_everywhere({2}, {2, 0, 0, 2});
    press(host, at::auto_play);
    play(guest, Move{I3, 0, {19, 0}});
    expect_everywhere({1}, {2, 3, 5, 7});
}

TEST_F(CrossingMoves, AutoSwitchedOnRightAfterADropDoesNotPlayThatTurnAgain) {
    for (Player& player : table.players) {
        const Move move = find_move(player, I2).value();
        carry(player, move);
        player.queue_click(centre_of(player.board(), move.anchor));
        player.click(at::auto_play);
        table.settle();
        // Off before the turn comes round, or the computer would play on for this player.
        press(player, at::auto_play);
    }
    // A second move in the same turn would have added to the 2 cells of the I2.
    expect_everywhere({1}, {2, 2, 5, 5});
}

TEST_F(CrossingMoves, NoSecondDropIsTakenBeforeTheTurnIsHandedOn) {
    finish(host, Single);
    link.hold_to_guest = true;
    finish(guest, I2);
    finish(guest, I3);
    // The refused piece stays on the pad, and the guest plays it in its next turn below.
    EXPECT_TRUE(pad_piece(guest, I3));
    link.hold_to_guest = false;
    expect_everywhere({1}, {1, 2, 5, 5});

    guest.click({}, Button::right);
    press(host, at::skip);
    play(guest, I3);
    expect_everywhere({1}, {1, 5, 10, 10});
}

}  // namespace
}  // namespace pellavint
