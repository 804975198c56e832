/*
 * Checks how a move in capture mode is sent, applied to the grids and scored, and how the winner
 * is found. Two selections travel from the mover through the host to the receiver, whose
 * CaptureMode then applies them once the matching seat is given. Moves from the network work on
 * grids passed in, while the computer's moves work on the mode's own grids, so the fixture keeps
 * both apart.
 */
#include <gmock/gmock.h>

#include "modes/capture/capture_mode.h"
#include "modes/capture/selections.h"
#include "support/table.h"

namespace pellavint {
namespace {

// Code, seat, team and power.
using Occupant = std::array<int, 4>;

void put(CaptureGrids& grids, Cell cell, Occupant occupant) {
    const auto [x, y] = cell;
    // The four grids are parallel and describe one cell together. Values left out of an Occupant
    // are 0, so {1} sets a code and clears the rest.
    std::tie(grids.board_array[x][y], grids.single_player_array[x][y], grids.team_array[x][y],
             grids.power_array[x][y]) = std::tuple_cat(occupant);
}

Occupant get(const CaptureGrids& grids, Cell cell) {
    const auto [x, y] = cell;
    return {grids.board_array[x][y], grids.single_player_array[x][y], grids.team_array[x][y],
            grids.power_array[x][y]};
}

// A mover at (0, 0), and all four seats around (2, 2).
CaptureGrids crowded() {
    CaptureGrids grids;
    put(grids, {0, 0}, {1, 1, 1, 5});
    put(grids, {2, 1}, {1, 1, 1, 2});
    put(grids, {2, 3}, {3, 3, 1, 2});
    put(grids, {3, 2}, {2, 2, 2, 2});
    put(grids, {1, 2}, {4, 4, 2, 0});
    return grids;
}

class Capture : public testing::Test {
protected:
    void send_move(Cell source, Cell destination) {
        script_send_selection_one(mover.game(), mover.state().modes.selections, source, 1);
        // Sent as click 3, which passes the destination on without keeping it in the mover's own
        // state.
        script_send_selection_two(mover.game(), mover.state().modes.selections, destination, 3);
        table.settle();
    }

    Table table;
    Player& host = table.host();
    Player& mover = table.join("Bob");
    Player& receiver = table.join("Cy");
    SelectionState& received = receiver.state().modes.selections;
    CaptureMode mode{receiver.game(), received};
    CaptureGrids grids = crowded();
};

TEST_F(Capture, AMoveTravelsThroughTheHostAndSparesItsSeatAndTeam) {
    send_move({0, 0}, {2, 2});
    EXPECT_EQ(host.state().modes.selections.master_recieve2_x, 2);
    EXPECT_EQ(mover.state().modes.selections.send2_x, 0) << "click 3 keeps no cell";
    mode.other_team_id = 1;
    // The move came from seat 2, so asking for seat 3 leaves it pending for a later call.
    mode.script_plug_in_selections(grids, received.sender, {3});
    EXPECT_TRUE(received.process_selections);

    mode.script_plug_in_selections(grids, received.sender, {2});
    EXPECT_FALSE(received.process_selections);
    // Seat 2 is spared as the sender, and team 1, which holds the cells above and below, through
    // other_team_id. That leaves seat 4 at (1, 2), which has no power and loses its code, but
    // keeps its seat and team there.
    EXPECT_EQ(mode.add_score, 1);
    EXPECT_EQ(get(grids, {1, 2}), (Occupant{0, 4, 2, 0}));
    EXPECT_EQ(get(grids, {2, 2}), (Occupant{1, 1, 1, 5}));
    EXPECT_EQ(get(grids, {0, 0}), Occupant{});
}

TEST_F(Capture, TheComputersMoveSparesOnlyItsSeatAndAnnouncesItsDestination) {
    mode.grids = crowded();
    mode.AI_sender = {4};
    mode.script_ai_plug_in_selections({0, 0}, {2, 2}, {1});
    // Only seat 4 is spared, so the other three neighbours are hit. Each hit scores, even if it
    // only lowers the power, as from 2 to 1 at (2, 3).
    EXPECT_EQ(mode.add_score, 3);
    EXPECT_EQ(get(mode.grids, {2, 3}), (Occupant{3, 3, 1, 1}));
    table.settle();
    // The receiver, seat 3, plays for the computer, so the others see the message under its
    // number.
    EXPECT_EQ(mover.state().modes.selections.sender, Seat{3});
    EXPECT_EQ(received.send2_y, 2);

    // Nothing stands around (5, 5), and the score of the move before must not linger.
    mode.script_ai_plug_in_selections({2, 2}, {5, 5}, {1});
    EXPECT_EQ(mode.add_score, 0);
}

TEST_F(Capture, AMoveFromOrToOutsideTheGridChangesNothing) {
    mode.grids = crowded();
    // One pair has a bad source and the other a bad destination, each with a good partner, so both
    // ends have to be checked before anything is written.
    for (const auto& [source, destination] :
         {std::pair{Cell{6, 0}, Cell{2, 2}}, std::pair{Cell{0, 0}, Cell{2, -1}}}) {
        send_move(source, destination);
        mode.script_plug_in_selections(grids, {2}, {2});
        mode.script_ai_plug_in_selections(source, destination, {1});
        for (const CaptureGrids& each : {grids, mode.grids}) {
            EXPECT_EQ(each.board_array, crowded().board_array);
            EXPECT_EQ(each.power_array, crowded().power_array);
        }
    }
}

TEST_F(Capture, TheLastSeatWinsAndIsCountedAtEveryCheck) {
    // Side 7 makes room for a cell at (6, 0). Its 2 does not keep seat 2 in the match: seat 3 wins
    // below while it is still there.
    mode.grids = CaptureGrids(7);
    put(mode.grids, {5, 5}, {1});
    put(mode.grids, {0, 0}, {3});
    put(mode.grids, {6, 0}, {2});
    mode.found = {{true, true, true, true}};
    for (const Seat seat : all_seats) mode.script_search_for_win(seat);
    EXPECT_EQ(mode.my_wins + mode.my_loose, 0);

    put(mode.grids, {5, 5}, {});
    mode.script_search_for_win({3});
    EXPECT_EQ(mode.my_wins, 0) << "seat 1 has not been looked at again";
    // This check notices that seat 1 is gone. The receiver holds seat 3, so the win counts for it
    // now and again in the repeated check. As seat 2 it counts a loss, and with game_over set
    // nothing more is added, which gives 2 and 1.
    mode.script_search_for_win({1});
    mode.script_search_for_win({1});
    receiver.session().my_client_id = {2};
    mode.script_search_for_win({1});
    mode.game_over = true;
    mode.script_search_for_win({1});
    EXPECT_EQ(std::tuple(mode.win, mode.my_wins, mode.my_loose), std::tuple(Seat{3}, 2, 1));
}

}  // namespace
}  // namespace pellavint
