/*
 * Checks who gets which seat and whose name stands on it, using whole players that share a Table
 * and RawPeer connections that send single messages by hand. Connections are numbered as they
 * arrive, and a launch turns those numbers into seats, closing the gaps of players who left.
 * Messages need frames to travel, so the tests settle the table before they look at a result,
 * except where two messages are meant to cross.
 */
#include <gmock/gmock.h>

#include "core/rooms.h"
#include "lobby/client.h"
#include "lobby/host_buttons.h"
#include "lobby/main_menu.h"
#include "lobby/server.h"
#include "support/raw_peer.h"

namespace pellavint {
namespace {

using testing::ElementsAre;

// Seats count from 1, so slot 0 of the array is skipped and Seat{1} comes first in the result.
std::vector<std::string> names_on(Player& player) {
    const auto& names = player.session().player_name_array;
    return {names.begin() + 1, names.begin() + 1 + seat_count};
}

class SeatingTest : public testing::Test {
protected:
    Table table;
    Player& host = table.host("Ann");
};

TEST_F(SeatingTest, LaunchSeatsEverybodyInOrderAndNewBringsThemBack) {
    for (const char* name : {"Bob", "Cy", "Di", "Ed"}) table.join(name);
    EXPECT_FALSE(table.players.back().find<LaunchButton>());
    table.launch();
    int seat = 0;
    for (Player& player : table.players) {
        // Seats follow the order of joining, from 1 for Ann to 5 for Ed. Only four names fit, so
        // Ed sees the same four as the others and not his own.
        EXPECT_EQ(player.session().my_client_id, Seat{++seat});
        EXPECT_THAT(names_on(player), ElementsAre("Ann", "Bob", "Cy", "Di"));
        EXPECT_EQ(player.find<object_btn_new_game>() != nullptr, seat == 1);
    }
    table.players.back().click(at::auto_play);  // the fifth has no seat to give away
    host.click(at::new_game);
    table.settle();
    for (Player& player : table.players) {
        EXPECT_EQ(player.room(), room_game_lobby);
        EXPECT_FALSE(player.session().game_started);
        // Two clients here would mean that the way back to the lobby made a new one beside the one
        // that was kept.
        EXPECT_EQ(instance_count(player.world(), is_a<object_game_client>), 1);
    }
}

TEST_F(SeatingTest, NamesMoveUpWithTheSeatsWhenSomebodyLeaves) {
    Player& leaver = table.join("Bob");
    Player& stayer = table.join("Cy");
    table.remove(leaver);
    table.settle();
    EXPECT_THAT(names_on(host), ElementsAre("Ann", "Bob", "Cy", "Empty")) << "nobody is told";
    // The launch is what closes the gap: Cy moves from 3 to 2, and seats 3 and 4, which have
    // nobody, go on auto.
    table.launch();
    EXPECT_EQ(stayer.session().my_client_id, Seat{2});
    EXPECT_THAT(names_on(stayer), ElementsAre("Ann", "Cy", "Empty", "Empty"));
    EXPECT_THAT(host.match().player_auto.values, ElementsAre(false, false, true, true));
}

TEST_F(SeatingTest, ANewcomerWithTheNumberOfAnotherDoesNotTakeItsName) {
    Player& leaver = table.join("Bob");
    table.join("Cy");
    table.remove(leaver);
    table.settle();
    // Ann and Cy are left, so Di counts as the third and gets the 3 that Cy was given on joining.
    // Names must go with the connection and not with the number, or one of the two would be
    // overwritten.
    EXPECT_EQ(table.join("Di").session().my_client_id, Seat{3});
    EXPECT_THAT(names_on(host), ElementsAre("Ann", "Cy", "Di", "Empty"));
}

TEST_F(SeatingTest, TheEchoOfAnOlderTableLosesNoName) {
    RawPeer first(table.port());
    RawPeer second(table.port());
    table.settle();
    first.send(SeatName{{2}, "Bob"});
    // One frame only: settling here would finish the first exchange and take away the overlap that
    // the test is about.
    table.run();
    second.send(SeatName{{3}, std::string(5000, 'c')});  // meets the echo of Bob's table
    table.settle();
    // A name is cut at 1024 characters, so that much is left of the 5000 sent.
    EXPECT_THAT(names_on(host), ElementsAre("Ann", "Bob", std::string(1024, 'c'), "Empty"));
}

TEST_F(SeatingTest, ALaunchThatCrossesASeatNameLeavesThatSeatToItsPlayer) {
    RawPeer newcomer(table.port());
    // The peer greets but never sends a SeatName, so the launch comes first. Seat 2 must still
    // count as taken: it bears the greeted name and is not put on auto.
    newcomer.send(Greeting{"Bob"});
    table.settle();
    table.launch();
    EXPECT_THAT(names_on(host), ElementsAre("Ann", "Bob", "Empty", "Empty"));
    EXPECT_FALSE(host.match().player_auto[{2}]);
}

TEST_F(SeatingTest, SomebodyWhoJoinsDuringAMatchChangesNoSeatUntilTheNext) {
    table.launch();
    Player& late = table.add("[Player]\nName=Bob");
    late.join();
    table.settle();
    EXPECT_THAT(names_on(host), ElementsAre("Ann", "Empty", "Empty", "Empty"));
    // Going back to the lobby is enough to bring the late name in; no second launch is needed.
    host.click(at::new_game);
    table.settle();
    EXPECT_THAT(names_on(late), ElementsAre("Ann", "Bob", "Empty", "Empty"));
}

TEST_F(SeatingTest, TheBroadcastEndsForGoodAtTheFirstLaunch) {
    table.launch();
    host.click(at::new_game);
    Player& seeker = table.add();
    // Three seconds of frames give a broadcast time to be heard, so an empty list means that none
    // was sent.
    table.run(3 * frame_rate);
    EXPECT_TRUE(seeker.find<object_main_menu>()->serverlist.empty());
}

TEST_F(SeatingTest, AGuestWhoseHostIsGoneStartsOverWithinTwoKeepAlivesAndCanHost) {
    Player& guest = table.join("Bob");
    table.launch();
    table.remove(host);
    table.run(2 * 120);
    ASSERT_EQ(guest.room(), room_main_menu);
    EXPECT_TRUE(guest.message_boxes.empty());
    guest.click(at::host);
    table.settle();
    EXPECT_THAT(names_on(guest), ElementsAre("Bob", "Empty", "Empty", "Empty"));
}

TEST_F(SeatingTest, ThirtyTwoConnectionsAreHeldAndTheNextIsRefused) {
    std::list<RawPeer> guests;
    // The loop makes 32 guests, numbered 2 to 33, and with the host that is one more than the 32
    // allowed. Only the last one is dropped, which leaves 31 guests for seats 2 to 32.
    for (int n = 2; n <= 33; ++n) guests.emplace_back(table.port());
    ASSERT_TRUE(table.run_until([&] { return !guests.back().connected(); }));
    guests.pop_back();
    host.click(at::launch);
    table.settle();
    int seat = 1;
    for (RawPeer& guest : guests) EXPECT_EQ(guest.received<Launch>().at(0).seat, Seat{++seat});
    EXPECT_EQ(host.find<object_game_server>()->PlayerTotal(), 32);
}

TEST(OwnConnection, IsSeatOneEvenIfAStrangerGotInFirst) {
    Table table;
    Player& host = table.add();
    MachineState& state = host.state();
    // The server is made by hand, before the host enters the lobby, so that the stranger is
    // connected first. Seat 1 must stay reserved for the host's own connection all the same.
    host.world().create<object_game_server>({}, state.game, state.lobby, state.modes);
    RawPeer stranger(table.port());
    table.settle();
    host.enter(room_game_lobby);
    table.settle();
    table.launch();
    EXPECT_EQ(host.session().my_client_id, Seat{1});
    EXPECT_EQ(stranger.received<Welcome>().at(0).pre_launch_id, Seat{2});
    EXPECT_EQ(stranger.received<Launch>().at(0).seat, Seat{2});
}

}  // namespace
}  // namespace pellavint
