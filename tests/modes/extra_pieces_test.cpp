/*
 * Checks the additional single piece, from picking it up to its removal, and the unit drawn on the
 * board. Both are created directly in a player's world and then driven by clicks and frames. The
 * extra piece shares the pad's selection and the normal move, so a placement also reaches the
 * guest, but its own life is separate from that of the single in the pad.
 */
#include <gmock/gmock.h>

#include "core/colors.h"
#include "modes/board_unit.h"
#include "modes/extra_monomino.h"
#include "pad/piece_sprites.h"
#include "support/moves.h"

namespace pellavint {
namespace {

class ExtraMonomino : public testing::Test {
protected:
    // The members are made before this body runs, so the guest has already joined when the match
    // starts.
    ExtraMonomino() { table.launch(); }

    // The handle turns false once the instance is gone, so a test can ask for it without touching
    // a dead object.
    Handle<object_Place_SingleN> make(int id, Point at) {
        return Handle(host.world().create<object_Place_SingleN>(at, host.game(), host.state().pad,
                                                                PieceId{id}));
    }

    Table table;
    Player& host = table.host();
    Player& guest = table.join("Bob");
};

TEST_F(ExtraMonomino, IsPlacedLikeTheSingleButLeavesTheSingleInThePad) {
    const auto extra = make(32, {200, 300});
    host.session().show_game_keyboard = true;
    host.click({205, 305});
    // This cell is refused, and the piece must stay in the hand for another try.
    host.click(centre_of(host.board(), {5, 5}));
    EXPECT_TRUE(extra->selected && host.state().pad.Piece_selected);
    EXPECT_TRUE(host.shows("*"));

    host.click(centre_of(host.board(), {3, 0}));
    table.settle();
    EXPECT_FALSE(extra);
    EXPECT_EQ(guest.match().player_score[{1}], 1);
    EXPECT_EQ(guest.match().turn, Seat{2});
    // The piece placed counted as a single, yet the pad still has its own.
    EXPECT_TRUE(pad_piece(host, PieceId::Single));
}

TEST_F(ExtraMonomino, ARightPressLeavesItWhereItIs) {
    for (const auto& [id, depth] : {std::pair{22, -10}, std::pair{23, -1}}) {
        const auto extra = make(id, {200, 300});
        host.click({205, 305});
        host.point_at({10.0 * id, 500});
        host.click({400, 400}, Button::right);
        // The piece follows the pointer 8 to the left and above, so 220 gives 212 and 500 gives
        // 492. The press at (400, 400) lets go of it without moving it there.
        EXPECT_EQ(extra->position, (Point{10.0 * id - 8, 492}));
        EXPECT_EQ(extra->depth, depth);
    }
}

TEST_F(ExtraMonomino, GoesWhenTheComputerPlacesTheSingleAndNotWhenThePlayerDoes) {
    const auto extra = make(21, {400, 300});
    play(host, PieceId::Single);
    table.settle();
    EXPECT_TRUE(extra);
    // What counts is the entry among the computer's pieces of seat 1; the play above made none, so
    // the extra piece survived it.
    host.match().AI_piece[{1}].insert(PieceId::Single);
    table.run();
    EXPECT_FALSE(extra);
}

TEST(BoardUnit, SnapsToTheGridAndTakesItsTeamAndViewTwoFramesOn) {
    Table table;
    Player& player = table.add();
    player.enter(room_of_the_test);
    // A unit of this kind does not stay in the world.
    player.world().create<object_piece>({}, PieceId::_5M);
    EXPECT_FALSE(player.find<object_piece>());

    const Sprite& sprite = sprite_piece(PieceId::T4);
    auto& unit = player.world().create<object_piece>({23, 41}, PieceId::T4);
    unit.team = 2;
    unit.rotation_view = 5;
    table.run();
    // Positions go to the nearest multiple of 16: 23 becomes 16 and 41 becomes 48. Team and view
    // are not used yet, so frame 0 is drawn.
    EXPECT_EQ(player.drawn(sprite).at(0), (SpriteDraw{&sprite, 0, {16, 48}}));
    table.run();
    // Changed after the second frame, which is too late: the drawing keeps view 5 and the tint of
    // team 2.
    unit.team = unit.rotation_view = 3;
    table.settle();
    EXPECT_EQ(player.drawn(sprite).at(0),
              (SpriteDraw{&sprite, 5, {16, 48}, {.tint = morvane_red}}));
}

}  // namespace
}  // namespace pellavint
