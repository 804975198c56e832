/*
 * Drives the pad's scroll arrows, rotate buttons and swipe option by clicks, and checks what is
 * drawn, kept in the pad's state or stored in the settings. Tests that need no launched match at
 * the start, or need a setting in place before the player exists, build their own table instead of
 * using the fixture.
 */
#include "pad/pad_controls.h"

#include <gmock/gmock.h>

#include "core/rooms.h"
#include "core/settings.h"
#include "pad/scrolling.h"
#include "support/moves.h"

namespace pellavint {
namespace {

constexpr double no_marker = -1;

class PadControls : public testing::Test {
protected:
    PadControls() { table.launch(); }

    // The scroll position, by the pad's camera window, and the marker's place.
    std::pair<double, double> shown() {
        double marker = no_marker;
        for (const SpriteDraw& draw : player.drawn(sprite_pad_selection)) {
            // The same sprite is also drawn at other heights, such as y = 622 for the Lnub, so the
            // row decides.
            if (draw.position.y == 944) marker = draw.position.x;
        }
        return {player.world().cameras[pad_camera].view.x + 181, marker};
    }
    int view_of(PieceId piece) { return pad_piece(player, piece)->rotation_view; }

    Table table;
    Player& player = table.host();
};

TEST_F(PadControls, LeftWrapsAroundAndRightTakesTwoFramesAndStopsAtTheEnd) {
    using Shown = std::pair<double, double>;
    const auto right = [&](double halfway, Shown then) {
        player.click(at::scroll_right);
        EXPECT_EQ(shown(), Shown(halfway, no_marker));
        table.run();
        EXPECT_EQ(shown(), then);
    };
    const auto left = [&](Shown then) {
        player.click(at::scroll_left);
        EXPECT_EQ(shown(), then);
    };
    // One slot is 144 wide and moves the marker by 24. A step right first shows the place two
    // slots on, 288, and then comes back to 144. From 2880 the halfway place is 0, before the end
    // at 3024.
    right(288, {144, 24});
    left({0, 0});
    left({3024, no_marker});
    left({2880, 480});
    right(0, {3024, no_marker});
    right(0, {3024, no_marker});

    player.click(at::new_game);
    table.settle();
    table.launch();
    EXPECT_EQ(shown(), Shown(0, 0));
}

TEST_F(PadControls, RotateTurnsThePieceLastScrolledToOrLastTouched) {
    player.click(at::rotate_down);
    // One step back from view 0 wraps to 31.
    EXPECT_EQ(view_of(PieceId::Lnub), 31);
    scroll_to(player, PieceId::LZ);
    table.run();
    player.click(at::rotate_up);
    EXPECT_EQ(view_of(PieceId::LZ), 1);

    // Its neighbour is put down above the board, without any scrolling.
    player.click(at::current_slot + Point{144, 0});
    player.point_at({100, 50});
    table.settle();
    player.click(at::rotate_up);
    EXPECT_EQ(view_of(PieceId::boxNub), 1);
    EXPECT_EQ(view_of(PieceId::LZ), 1);

    // The destroyed piece was the last one touched. The button then turns nothing, rather than
    // falling back to the LZ.
    pad_piece(player, PieceId::boxNub)->destroy();
    player.click(at::rotate_up);
    EXPECT_EQ(view_of(PieceId::LZ), 1);
}

TEST_F(PadControls, TheLnubMarksTheSeventhSlot) {
    scroll_to(player, PieceId::_5C);
    // Six slots of 144 lie before the seventh: 6 * 144 = 864.
    EXPECT_EQ(player.drawn(sprite_pad_selection).at(0).position, (Point{864, 622}));
}

TEST(SwipeOption, TogglesAndIsStoredButAStrangeValueIsLeftAlone) {
    for (const auto& [before, after] : {std::pair{0, 1}, std::pair{1, 0}, std::pair{7, 7}}) {
        Table table;
        Player& player = table.host("Ann", "Swipe=" + std::to_string(before));
        player.click(at::swipe_box);
        EXPECT_EQ(player.drawn(sprite_check_box).at(0).frame, after == 1 ? 1 : 0);
        table.launch();
        EXPECT_EQ(player.state().pad.finger_rotate, after);
        // The fallback -1 is none of the expected values, so a missing entry would fail.
        EXPECT_EQ(settings(player.world()).read_number(swipe_setting, -1), after);
    }
}

TEST(OlderScroll, ChasesThePointerSidewaysAndOvershoots) {
    Table table;
    Player& player = table.add();
    const auto& chaser = player.world().create<object_game_scroll>({0, 70});
    player.point_at({1400, 500});
    // It moves 60 a frame and so swings around 1400, from 44 beyond to 16 short, while y stays at
    // 70.
    for (const double x : {1444, 1384, 1444}) {
        EXPECT_NEAR(point_distance(chaser.position, {x, 70}), 0, 1e-6);
        table.run();
    }
}

}  // namespace
}  // namespace pellavint
