/*
 * Plays the strategy mode in its real room with a host and two guests, all taken there by the
 * host's launch button. Clicks go through the panel's camera, state is changed directly where a
 * drawing is to be checked, and the sprites drawn tell the result. Unit messages run from a guest
 * through the host to the third player, whose tables and instances show what arrived. The zoom is
 * checked by itself on plain rectangles.
 */
#include <gmock/gmock.h>

#include "core/rooms.h"
#include "lobby/server.h"
#include "modes/strategy/field_objects.h"
#include "modes/strategy/interface.h"
#include "modes/strategy/panel_sprites.h"
#include "modes/strategy/unit_messages.h"
#include "modes/strategy/zoom.h"
#include "support/table.h"

namespace pellavint {
namespace {

class StrategyRoom : public testing::Test {
protected:
    StrategyRoom() {
        host.press(at::launch_rts);
        table.settle();
    }

    // Valid only while the player is in the strategy room: elsewhere there is no interface to
    // find, and the pointer is null.
    static StrategyState& strategy(Player& player) {
        return player.find<object_strategy_interface>()->strategy;
    }
    static Point on_screen(Player& player, Point in_panel) {
        // The panel has a camera of its own, so a position found here stays right when the main
        // view is zoomed.
        return player.world().cameras[strategy(player).ThisRoomView].to_screen(in_panel);
    }
    static void click_menu(Player& player) {
        // The status buttons are 40 wide, so 180 is the middle of the fifth.
        player.click(on_screen(player, strategy(player).status_origin + Point{180, 20}));
    }
    long ticks(int frame) {
        return std::ranges::count(host.drawn(sprite_meter), frame, &SpriteDraw::frame);
    }

    Table table;
    Player& host = table.host("Ann", "Board=1");
    Player& guest = table.join("Bob");
    Player& third = table.join("Cy");
};

TEST_F(StrategyRoom, APowerPlantIsBoughtAndPlacedHoweverTheFieldIsZoomed) {
    EXPECT_EQ(strategy(host).set_team, 1);
    EXPECT_EQ(strategy(guest).set_team, 2);
    const Point cell = on_screen(guest, strategy(guest).build_origin + Point{32, 32});
    guest.click(cell);
    guest.wheel(3);
    host.find<object_game_server>()->launch_rts();  // once more, which must not start it over
    table.run(100);
    // Each notch takes 64 off the width, which leaves 320.
    EXPECT_EQ(guest.world().cameras[main_camera].view.width, 512 - 3 * 64);
    EXPECT_EQ(guest.drawn(sprite_ready_icon2).size(), 1U);
    // Of the 2010 at the start 200 went into the plant, and a little income has come in since. A
    // second start would have brought back the full sum and lost the purchase.
    EXPECT_TRUE(guest.shows("1811"));
    guest.click(cell);
    table.run();
    EXPECT_TRUE(guest.find<object_build>());
}

TEST_F(StrategyRoom, MenuLeadsToTheLobbyAndLaunchFetchesEverybodyFromAnywhere) {
    click_menu(host);
    table.settle();
    host.pick_row(at::board_list, 2);
    table.settle();
    // The three are in different places now: the host and the guest in the lobby, the third still
    // in the strategy room. The launch has to reach all of them with the board picked above.
    click_menu(guest);
    EXPECT_EQ(guest.room(), room_game_lobby);
    table.launch();
    for (Player& player : table.players) EXPECT_EQ(player.board().SizeOf, 18);
}

TEST_F(StrategyRoom, TheMetersShowMoneyAndPower) {
    // 2010 at one tick for 50 gives 40. The meters end at 50 ticks, whatever the amount, as 9000
    // and a power of 60 show below.
    EXPECT_EQ(ticks(meter_money), 40);
    strategy(host).player.money = 9000;
    for (const auto& [power, frame, count] :
         {std::tuple{4, 7, 4}, std::tuple{9, 8, 9}, std::tuple{60, 5, 50}}) {
        strategy(host).player.PowerOutput = power;
        table.run();
        EXPECT_EQ(ticks(frame), count);
    }
    EXPECT_EQ(ticks(meter_money), 50);
}

TEST_F(StrategyRoom, ThePadShowsWhatCanBeBuiltAffordedAndIsQueued) {
    StrategyState& state = strategy(host);
    EXPECT_TRUE(host.drawn(sprite_factory_icon2).empty());
    // No income, so that the money stays at exactly 200, which is not enough for a plant, while
    // the frame runs.
    state.player = {
        .money = 200, .Income = 0, .powerPlant = 1, .vehicleFactory = 1, .commTower = 1};
    state.lines[1] = {HeavyTankBuild, true, 91, 3};
    table.run();
    EXPECT_EQ(host.drawn(sprite_power2_tile).at(0).frame, 1);
    EXPECT_EQ(host.drawn(sprite_repair_bay_icon2).at(0).position,
              state.build_origin + (Point{64, 128}));
    EXPECT_EQ(host.drawn(sprite_factory_bw).size() + host.drawn(sprite_factory_icon3).size(), 2U);
    // 91 is about half of the 179 calls that a heavy vehicle takes. The queue meter shows the 3
    // waiting and the one under way.
    EXPECT_EQ(host.drawn(sprite_progress_bar).at(0).style.scale, (Point{0.5, 1}));
    EXPECT_EQ(ticks(meter_queue), 4);

    // Another pad is shown, so the plant's tile goes, and the selection with no time left is
    // marked as ready.
    state.DisplayPad = 2;
    state.build2_array[0][0] = state.build_selection = BuildKind{11};
    state.buildtime = 0;
    table.run();
    EXPECT_TRUE(host.shows(" READY ") && host.drawn(sprite_power2_tile).empty());
}

TEST_F(StrategyRoom, UnitsAndCommandGridsTravelThroughTheHost) {
    Link& link = guest.game().link;
    // The jet and the wall differ on purpose: the wall's 63 goes down to 32, a multiple of 32,
    // while the jet keeps 33 and 34 as sent.
    script_send_add_unit(link, {{2}, UnitKind::light_jet, 33, 34, 7, 50, 60, 2, 9});
    script_send_add_unit(link, {{2}, UnitKind::wall, 63, 64, 8, 50, 60, 1, 9});
    script_send_move_unitX(link, {{2}, UnitKind::light_jet, 7, 0, 0, 2});
    script_send_move_unitX(link, {{2}, UnitKind::wall, 8, 0, 0, 1});
    script_send_remove_unit(link, {{2}, UnitKind::turret, 200, 0, 0, 1});
    script_send_remove_unit(link, {{2}, UnitKind::turret, 201, 0, 0, 1});
    // A negative value in a far cell shows that the whole grid travels and that the sign survives.
    guest.state().modes.units.commands_array[14][200] = -5;
    script_send_command_array(guest.game(), guest.state().modes.units);
    table.settle();

    EXPECT_FALSE(guest.find<object_other>()) << "its own units are not made again";
    const object_other& jet = *third.find<object_other>();
    EXPECT_EQ(std::tuple(jet.position, jet.team, jet.player, jet.move_y, jet.my_unit_id,
                         jet.unit_count_id),
              std::tuple(Point{33, 34}, 2, Seat{2}, 60, 7, 9));
    EXPECT_EQ(instance_find(third.world(), is_a<object_other>, 1)->position, (Point{32, 64}));

    UnitTables& tables = third.state().modes.units;
    EXPECT_EQ(tables.registry(2, UnitKind::light_jet).unit_array[7], 202);
    // A move fills the entry of the jet but leaves that of a wall at 0.
    EXPECT_EQ(tables.registry(1, UnitKind::wall).unit_array[8], 0);
    EXPECT_EQ(tables.registry(1, UnitKind::turret).unit_array[200], 201);
    EXPECT_EQ(tables.commands_array[14][200], -5);
    // The host also keeps what it relayed, filed under the seat of the sender.
    EXPECT_EQ(host.state().modes.units.sent_commands_array[{2}], tables.commands_array);
    script_unit_array(tables);
    EXPECT_EQ(tables.registry(1, UnitKind::turret).unit_array[200], 0);
}

TEST(Zoom, StepsAboutTheCentreAndStaysInTheRoom) {
    // A step changes the view by 64 by 48 and moves its corner by half of that. The limit is
    // tested before zooming in, so 128 stays but 160 may go down to 96. Zooming out is refused
    // when the width would pass 640, as 600 + 64 does. A view that leaves the room is pushed back:
    // 300 - 24 = 276 becomes 400 - 144 = 256, and a view of 480 in a room of 400 starts at -80.
    const std::tuple<Rect, ZoomDirection, Rect> cases[] = {
        {{100, 100, 192, 144}, ZoomIn, {132, 124, 128, 96}},
        {{100, 100, 128, 96}, ZoomIn, {100, 100, 128, 96}},
        {{100, 100, 160, 120}, ZoomIn, {132, 124, 96, 72}},
        {{10, 300, 128, 96}, ZoomOut, {0, 256, 192, 144}},
        {{0, 0, 576, 432}, ZoomOut, {0, -80, 640, 480}},
        {{0, 0, 600, 300}, ZoomOut, {0, 0, 600, 300}},
    };
    // Bound by value, because the script changes the view in place and the cases are constant.
    for (auto [view, direction, expected] : cases) {
        script_game_zoom(view, {640, 400}, direction);
        EXPECT_EQ(view, expected);
    }
}

}  // namespace
}  // namespace pellavint
