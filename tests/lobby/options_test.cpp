/*
 * Covers the board and turn time options in the lobby: how they are picked from drop-down lists,
 * passed from host to guest, stored in the settings and applied at the launch. The host decides,
 * and a guest's session follows through messages, so most tests settle the table before looking at
 * both. The older check box is tested by creating it in an otherwise unused room.
 */
#include "lobby/options.h"

#include <gmock/gmock.h>

#include "art/cell_sprites.h"
#include "core/settings.h"
#include "support/table.h"

namespace pellavint {
namespace {

using testing::IsSupersetOf;

// The fallback of -1 marks a setting that has not been stored, as no offered option has that
// value.
int stored(Player& player, IniKey key) {
    return settings(player.world()).read_number(key, -1);
}

TEST(Options, AGuestFollowsTheHostsPicksAndBothStoreThem) {
    Table table;
    Player& host = table.host();
    Player& guest = table.join("Bob");
    EXPECT_THAT(guest.texts(), IsSupersetOf({"Large Board 464", "Turn time: OFF"}));
    host.pick_row(at::board_list, 1);
    host.pick_row(at::time_list, 5);
    // The guest's own pick must have no effect; otherwise board 2 would show up in the checks
    // below.
    guest.pick_row(at::board_list, 2);
    table.settle();
    for (Player& player : table.players) {
        EXPECT_THAT(player.texts(), IsSupersetOf({"Medium Board 400", "Turn time: 30"}));
        EXPECT_EQ(player.drawn(sprite_black_back_small).size(), 420U);
        EXPECT_EQ(stored(player, board_setting), -1) << "not before the room ends";
    }
    // The two players leave in different ways, by closing the window and by pressing backspace,
    // and both ways must store the options.
    guest.act({WindowClosed{}});
    host.act({KeyChanged{Key::backspace, true}});
    for (Player& player : table.players) {
        EXPECT_TRUE(player.machine.ended());
        EXPECT_EQ(stored(player, board_setting), 1);
        EXPECT_EQ(stored(player, time_setting), 30);
    }
}

// The guest has no such settings of its own and joins after the host has loaded them, so it can
// know them just from the host. The time is stored in seconds and kept in frames.
TEST(Options, StoredOnesTakeEffectOnTheHostAndOnALateGuest) {
    Table table;
    table.host("Ann", "Board=2\nTime=15");
    table.join("Bob");
    table.launch();
    for (Player& player : table.players) {
        EXPECT_EQ(player.board().SizeOf, 18);
        EXPECT_EQ(player.match().max_turn_time, 15 * frame_rate);
        EXPECT_TRUE(player.session().game_timer);
    }
}

TEST(Options, APickInTheFrameOfTheLaunchStillComesFirst) {
    Table table;
    Player& host = table.host();
    Player& guest = table.join("Bob");
    host.press(at::board_list);
    // The release that picks the board and the click on launch arrive in one call. Launching
    // before the pick was handled would start the guest on the default board.
    host.act({ButtonChanged{Button::left, false, at::row_of(at::board_list, 2)},
              ButtonChanged{Button::left, true, at::launch},
              ButtonChanged{Button::left, false, at::launch}});
    table.settle();
    EXPECT_EQ(guest.board().SizeOf, 18);
}

// Boards run from 0 to 2, and 11 seconds is not in the time list. Each bad value falls back by
// itself.
TEST(Options, AStoredValueThatIsNotOnOfferGivesTheDefault) {
    Table table;
    EXPECT_THAT(table.host("Ann", "Board=3\nTime=11").texts(),
                IsSupersetOf({"Large Board 464", "Turn time: OFF"}));
}

TEST(Options, AListClosesWithoutAPick) {
    Table table;
    Player& host = table.host("Ann", "Board=1");
    // Four ways to close the list: a release at either of two points off its rows, a right press
    // over a row, and leaving the pointer at rest. In the last case the list is still open after
    // 298 frames and closes in the run that follows.
    const std::function<void()> ways_out[] = {
        [&] {
            host.release({250, 141});
        },
        [&] {
            host.release({250, 204});
        },
        [&] {
            host.act({PointerMoved{{250, 150}}, ButtonChanged{Button::right, true, {250, 150}}});
        },
        [&] {
            host.point_at({250, 150});
            table.run(298);
            EXPECT_TRUE(host.shows("Small Board 320"));
            table.run();
        },
    };
    for (const auto& way_out : ways_out) {
        // The right button is released first, because the third way out leaves it down. The left
        // press then opens the list and stays held.
        host.act({ButtonChanged{Button::right, false, {}},
                  ButtonChanged{Button::left, true, at::board_list}});
        EXPECT_TRUE(host.shows("Small Board 320"));
        way_out();
        EXPECT_FALSE(host.shows("Small Board 320"));
        // The left button comes up over a row after the list has closed. It must pick nothing, so
        // the stored board 1 remains.
        host.release({250, 150});
        EXPECT_EQ(host.session().game_board, 1);
    }
}

TEST(Options, TheOlderCheckBoxSwitchesBetweenTwoBoardsOnTheHostAlone) {
    Table table;
    Player& host = table.host();
    Player& guest = table.join("Bob");
    for (Player& player : table.players) {
        player.enter(room_of_the_test);
        player.world().create<object_board_option>({10, 300}, player.session(),
                                                   player.state().lobby);
    }
    host.click({15, 305});
    table.settle();
    // If the guest's click counted, it would switch the board back to 0, which the checks below
    // would catch.
    guest.click({15, 305});
    table.settle();
    for (Player& player : table.players) {
        EXPECT_EQ(player.session().game_board, 1);
        EXPECT_TRUE(player.shows("Square Board"));
        EXPECT_EQ(player.drawn(sprite_black_back_small).size(), 400U);
    }
    host.act({WindowClosed{}});
    EXPECT_EQ(stored(host, board_setting), 1);
}

}  // namespace
}  // namespace pellavint
