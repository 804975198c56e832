/*
 * Runs a match between a host and a guest and checks what their screens and match states show:
 * scores, build points, the turn clock, skipping, auto play, backgrounds, help and the on-screen
 * keyboard. Input goes to one player, table.settle() gives the messages time to travel, and then
 * either side can be inspected. Two tests stand outside the fixture, one for a match without a
 * turn time and one for the older score box in a room of its own.
 */
#include <gmock/gmock.h>

#include "art/cell_sprites.h"
#include "art/control_sprites.h"
#include "core/colors.h"
#include "core/rooms.h"
#include "core/score_box.h"
#include "support/moves.h"

namespace pellavint {
namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

// A host and a guest, with the computer in seats 3 and 4.
class MatchRoomTest : public testing::Test {
protected:
    // Runs after the member initializers have seated the host and the guest, so both are present
    // at the launch.
    MatchRoomTest() { table.launch(); }

    bool pad_shown() const { return host.world().cameras[pad_camera].visible; }

    Table table;
    Player& host = table.host("Ann", "Time=10");
    Player& guest = table.join("Bob");
};

TEST_F(MatchRoomTest, ShowsTheSeatsTheirScoresAndTheirBuildPoints) {
    play(host, Move{PieceId::I3, 0, {3, 0}});
    table.settle();
    // Another second lets the clock of the new turn reach the 1 expected among the texts.
    table.run(frame_rate);
    for (Player& player : table.players) {
        EXPECT_THAT(player.match().player_score.values, ElementsAre(3, 0, 0, 0));
        EXPECT_THAT(player.match().player_auto.values, ElementsAre(false, false, true, true));
        EXPECT_THAT(player.texts(), IsSupersetOf({"Ann", "3", "Bob", "Empty", "Turn: ", "1"}));
        EXPECT_EQ(player.drawn(sprite_single).back().style.tint, morvane_red) << "whose turn";
        EXPECT_EQ(player.drawn(sprite_black_back_24).size(), 464U);
        EXPECT_EQ(player.drawn(sprite_single_24).back(),
                  (SpriteDraw{&sprite_single_24, 0, {66, 152}, {.tint = morvane_blue}}));
        // The three seats that have not moved show their four start points each, and the first
        // seat has four after its piece, 16 in all.
        EXPECT_EQ(player.drawn(sprite_build_point3_24).size(), 4U + 3 * 4);
    }
}

TEST_F(MatchRoomTest, TheHostAloneEndsATurnOneFrameAfterItsTime) {
    // With the host stopped for 11 seconds, the guest alone runs past the 10-second limit. The
    // turn must still be the first seat's after settling, which shows that a guest's clock ends
    // nothing.
    host.frozen = true;
    table.run(11 * frame_rate);
    host.frozen = false;
    table.settle();
    ASSERT_EQ(host.match().turn, Seat{1});

    // Stops at the first frame past the limit, where the turn has not changed yet. Waiting any
    // longer would miss the boundary between the two states.
    ASSERT_TRUE(table.run_until([&] { return host.match().turn_timer == 10 * frame_rate + 1; }));
    EXPECT_EQ(host.match().turn, Seat{1});
    table.settle();
    EXPECT_EQ(host.match().turn, Seat{2});
    EXPECT_EQ(guest.match().turn, Seat{2});
}

TEST(TurnTimer, WithoutATurnTimeItOnlyCounts) {
    Table table;
    Player& host = table.host();
    table.launch();
    table.run(2 * frame_rate);
    EXPECT_EQ(host.match().turn, Seat{1});
    EXPECT_TRUE(host.shows("2"));
}

TEST_F(MatchRoomTest, AnyoneMaySkipButTwoPressesAtOnceEndOneTurn) {
    // The host's click is queued so that it coincides with the guest's. If both counted, the turn
    // would pass seat 2 and go on to the computer seats.
    host.queue_click(at::skip);
    guest.click(at::skip);
    table.settle();
    EXPECT_EQ(host.match().turn, Seat{2});
    // The host skips although it is the guest's turn. Seats 3 and 4 then place a five-cell piece
    // each before the turn returns to seat 1.
    host.click(at::skip);
    table.settle();
    EXPECT_EQ(guest.match().turn, Seat{1});
    EXPECT_THAT(guest.match().player_score.values, ElementsAre(0, 0, 5, 5));
}

TEST_F(MatchRoomTest, AGuestsAutoSwitchReachesTheHost) {
    for (const bool on : {true, false}) {
        guest.click(at::auto_play);
        table.settle();
        EXPECT_EQ(guest.match().player_auto[{2}], on);
        EXPECT_EQ(host.match().player_auto[{2}], on);
    }
}

TEST_F(MatchRoomTest, GridGoesRoundTheSevenBackgrounds) {
    // The match starts on background 0, so six clicks reach 6 and the seventh wraps round.
    for (const int background : {1, 2, 3, 4, 5, 6, 0}) {
        host.click(at::grid);
        EXPECT_EQ(host.drawn(sprite_black_back_24).front().frame, background);
        EXPECT_TRUE(host.shows(std::to_string(background)));
    }
    // The last click left the pointer on the grid button, so that one is lit and its neighbour is
    // not.
    EXPECT_EQ(host.drawn(sprite_button_match)[3].frame, 1) << "lit under the pointer";
    EXPECT_EQ(host.drawn(sprite_button_match)[2].frame, 0);
}

TEST_F(MatchRoomTest, HelpAndTheKeyboardTakeThePadsPlace) {
    const std::string help = "Select drag and drop to move your pieces.";
    host.click(at::help);
    EXPECT_TRUE(host.shows(help) && !pad_shown());
    host.click(at::chat_box);
    EXPECT_TRUE(!host.shows(help) && !pad_shown());
    // Closing the keyboard brings the help text back, so opening it merely covered the help and
    // did not switch it off. The pad returns when help itself is closed.
    host.tap_key("103");
    EXPECT_TRUE(host.shows(help) && !pad_shown());
    host.click(at::help);
    EXPECT_TRUE(!host.shows(help) && pad_shown());
}

TEST_F(MatchRoomTest, NoButtonAnswersWhileTheKeyboardIsShown) {
    host.click(at::chat_box);
    // Scrolling right is pressed twice against once left, since an equal number could cancel out
    // and hide that the buttons had worked.
    for (const Point button : {at::scroll_left, at::rotate_up, at::scroll_right, at::scroll_right,
                               at::auto_play, at::skip, at::help, at::grid, at::new_game}) {
        host.click(button);
    }
    table.settle();
    const Match& match = host.match();
    // Checked first and fatally, because the new game button would have led out of the room whose
    // pad is read below.
    ASSERT_EQ(host.room(), room_game_room_pell);
    EXPECT_FALSE(match.auto_on || match.show_help || match.grid_sprite != 0);
    EXPECT_EQ(match.turn, Seat{1});
    EXPECT_EQ(host.state().pad.scroll_x, 0);
    EXPECT_EQ(pad_piece(host, PieceId::Lnub)->rotation_view, 0);
}

TEST(OldScoreBox, CountsTheTurnAsItDrawsAndShowsScoresOnlyInAGame) {
    Table table;
    Player& player = table.add();
    // This room is no match, so the box shows four names without scores. The turn still reaches 1
    // after a second, since the box does its own counting while it is drawn.
    player.enter(room_of_the_test);
    player.world().create<object_box_score_old>({}, player.game());
    table.run(frame_rate);
    EXPECT_THAT(player.texts(), ElementsAre("Empty", "Empty", "Empty", "Empty", "Turn: ", "1"));
    EXPECT_EQ(player.drawn(sprite_score_box).at(0).position, (Point{8, 8}));
}

}  // namespace
}  // namespace pellavint
