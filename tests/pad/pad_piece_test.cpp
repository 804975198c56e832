/*
 * Follows pieces from the pad to the board and back, by clicks, wheel turns and pointer moves. A
 * piece is picked up, follows the pointer, and is then placed, put down or sent home. The lock in
 * the pad's state and the piece's own selected flag are checked apart, since they can differ. Two
 * players share the table, so a placed piece can be looked up on the other's board once settle()
 * has run.
 */
#include "pad/pad_piece.h"

#include <gmock/gmock.h>

#include "pad/pad_layout.h"
#include "pad/piece_sprites.h"
#include "support/moves.h"

namespace pellavint {
namespace {

using enum PieceId;

class PadPiece : public testing::Test {
protected:
    // Members are initialised before this body runs, so both players are seated when the match is
    // launched.
    PadPiece() { table.launch(); }

    // Not for a piece that has been placed: pad_piece() then gives null, which this would
    // dereference.
    object_Place& piece(PieceId id) { return *pad_piece(player, id); }
    bool locked() { return player.state().pad.Piece_selected; }
    object_Place* last_unit() { return player.state().pad.last_unit.get(); }
    Point cell(int across, int down) { return centre_of(player.board(), {across, down}); }

    // 0 if it is hidden. Its mini icon is drawn first.
    double scale_of(PieceId id) {
        const std::vector<SpriteDraw> draws = player.drawn(sprite_piece(id));
        return draws.size() == 2 ? draws[1].style.scale.x : 0;
    }

    Table table;
    Player& player = table.host("Ann", "");
    Player& other = table.join("Bob");
};

TEST_F(PadPiece, EveryPieceComesOutOfItsSlotFollowsThePointerAndGoesHomeOnARightPress) {
    for (const PieceId id : all_pieces) {
        SCOPED_TRACE(index_of(id));
        EXPECT_EQ(piece(id).position, (Point{144.0 * static_cast<int>(id) + 64, 1064}));
        pick_up(player, id);
        player.wheel(1);
        player.point_at({200, 300});
        // The piece hangs 8 to the left of the pointer and 8 above it.
        EXPECT_EQ(piece(id).position, (Point{192, 292}));
        // One notch forward from view 0 wraps to the last view, so the reset to 0 below has
        // something to undo.
        EXPECT_EQ(piece(id).rotation_view, piece(id).rotation_max);
        EXPECT_EQ(piece(id).depth, id == _5M || id == Z5 ? 0 : -10);
        EXPECT_EQ(scale_of(id), id == Single ? 1 : 1.5);

        player.click({200, 300}, Button::right);
        EXPECT_EQ(piece(id).position, home_of(id));
        EXPECT_EQ(piece(id).rotation_view, 0);
        EXPECT_EQ(scale_of(id), 1);
        EXPECT_FALSE(locked());
    }
}

TEST_F(PadPiece, ADropThatFitsPlacesTheViewShownAndTakesThePieceFromThePad) {
    play(player, Move{_4L, 13, {0, 3}});
    EXPECT_FALSE(pad_piece(player, _4L) || last_unit() || locked());
    EXPECT_TRUE(player.drawn(sprite_piece(_4L)).empty());
    EXPECT_EQ(instance_count(player.world(), is_a<object_mini>), 20);
    table.settle();
    for (const Cell covered : {Cell{0, 3}, Cell{1, 3}, Cell{2, 3}, Cell{2, 4}}) {
        EXPECT_EQ(other.board().board_array[covered], 1);
    }
    EXPECT_TRUE(pad_piece(other, _4L));
}

TEST_F(PadPiece, ADropThatDoesNotFitLeavesItInHand) {
    pick_up(player, I2);
    for (const Point off : {Point{-1, 180}, cell(0, 0), Point{300, 106}}) {
        player.click(off);
        EXPECT_TRUE(locked() && piece(I2).selected);
    }
    player.point_at(cell(5, 15));
    // This press frees the lock although the piece stays selected, unlike the presses in the loop
    // above.
    player.click(cell(5, 5));  // open, but no build point
    EXPECT_FALSE(locked());
    EXPECT_TRUE(piece(I2).selected);
    EXPECT_EQ(last_unit(), &piece(I2));

    play(other, I2);  // out of turn
    table.settle();
    EXPECT_TRUE(pad_piece(other, I2)->selected);
    EXPECT_THAT(other.match().player_score.values, testing::Each(0));
}

TEST_F(PadPiece, TheBoxDropsOnlyOnAPressOverItself) {
    pick_up(player, Box);
    player.point_at(cell(10, 10));
    // The press comes before the box has moved there, so it misses the box and places nothing.
    player.click(cell(3, 0));
    ASSERT_TRUE(pad_piece(player, Box));
    player.click(cell(3, 0));  // it has followed by now
    EXPECT_FALSE(pad_piece(player, Box));
}

TEST_F(PadPiece, IsPutDownAboveTheBoardAndGoesHomeFromBelowIt) {
    pick_up(player, T5);
    player.wheel(-2);
    player.point_at({300, 615});
    table.settle();
    EXPECT_TRUE(piece(T5).selected) << "it has not been over the board yet";

    player.point_at({100, 104});
    table.settle();
    player.point_at({400, 400});
    // The pointer's (100, 104) less 8 each way, then 22 further down. The press at (100, 126)
    // allows for the same 22.
    EXPECT_EQ(piece(T5).position, (Point{92, 96 + 22}));
    EXPECT_FALSE(locked());
    EXPECT_EQ(scale_of(T5), 1.5);

    player.session().show_game_keyboard = true;
    player.click({100, 126});
    EXPECT_FALSE(piece(T5).selected);
    player.session().show_game_keyboard = false;
    player.click({100, 126});
    player.point_at({300, 612});
    table.run();
    // The place (300, 615) left the piece in hand earlier, but now one below the board sends it
    // home. Unlike a right press, this keeps the view.
    EXPECT_EQ(piece(T5).position, home_of(T5));
    EXPECT_EQ(piece(T5).rotation_view, 2);
}

TEST_F(PadPiece, HidesWhenHeldWhileAnotherIsCarriedUnlessItIsTheZ5OrTheSingle) {
    // The last number is the neighbour's expected scale, with 0 for hidden.
    for (const auto& [carried, neighbour, scale] :
         {std::tuple{Lnub, LZ, 0}, std::tuple{_5L, Z5, 1}, std::tuple{Z4, Single, 1}}) {
        pick_up(player, carried);
        player.click(at::current_slot + Point{slot_size, 0});
        EXPECT_FALSE(piece(neighbour).selected);
        EXPECT_EQ(scale_of(neighbour), scale);
        // Sends the carried piece home and so frees the lock for the next pair.
        player.click({}, Button::right);
    }
}

TEST_F(PadPiece, SwipingTurnsACarriedPieceOnlyWithTheOptionOn) {
    pick_up(player, T4);
    player.point_at({300, 300});
    EXPECT_EQ(piece(T4).rotation_view, 0);
    player.state().pad.finger_rotate = 1;
    // Each axis turns the piece by one view, however long the move: right or up adds one, left or
    // down takes one away. From view 1, (-10, -10) cancels out. Then (-10, 5) takes two away,
    // which wraps to 11 of the 12 views, and a move straight up brings it back to 0. Without a
    // move nothing turns.
    for (const auto& [to, view] : std::initializer_list<std::pair<Point, int>>{{{350, 300}, 1},
                                                                               {{340, 290}, 1},
                                                                               {{330, 295}, 11},
                                                                               {{330, 200}, 0},
                                                                               {{330, 200}, 0}}) {
        player.point_at(to);
        EXPECT_EQ(piece(T4).rotation_view, view);
    }
    EXPECT_EQ(piece(Z4).rotation_view, 0);
}

}  // namespace
}  // namespace pellavint
