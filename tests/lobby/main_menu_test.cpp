/*
 * Exercises the main menu through one player: finding and joining hosts, starting a host, failed
 * connections and entering a name. Hosts come either from real players at the table or from raw
 * packets sent by a separate Network. The name tests go through both the on-screen keyboard and
 * physical keys, which follow different rules on length and on when they are heard.
 */
#include "lobby/main_menu.h"

#include <gmock/gmock.h>

#include "core/rooms.h"
#include "core/settings.h"
#include "lobby/name_box.h"
#include "support/raw_peer.h"

namespace pellavint {
namespace {

using testing::ElementsAre;

class MainMenu : public testing::Test {
protected:
    auto& hosts() { return player.find<object_main_menu>()->serverlist; }
    std::string stored_name() { return settings(player.world()).read_string(name_setting, "?"); }
    // Sends the key press and its text in one call, as a physical keyboard would deliver them.
    void type_physically(const std::string& text) {
        player.act({KeyChanged{Key::other, true}, TextTyped{text}});
    }

    Table table;
    Player& player = table.add();
    Network elsewhere{"127.255.255.255"};
};

TEST_F(MainMenu, FindsAHostByItsBroadcastAndJoinsIt) {
    table.run();
    EXPECT_FALSE(player.shows("Select Game"));
    const std::string name = "A name of more than thirty-two bytes";
    Player& host = table.host(name);
    ASSERT_TRUE(table.run_until([&] { return player.shows("127.0.0.1  " + name + "'s Game"); }));
    EXPECT_TRUE(player.shows("Select Game"));
    // The host goes on announcing itself during these two seconds, but the log must keep its
    // single line, so a known host is not added again.
    table.run(2 * frame_rate);
    EXPECT_THAT(player.log, ElementsAre("New server found at: 127.0.0.1   called: " + name));

    // These two heights lie just outside the host's row and must not join. The click at 169
    // afterwards is still inside.
    for (const double outside : {140, 170}) player.click({100, outside});
    table.settle();
    ASSERT_EQ(player.room(), room_main_menu);
    player.click({500, 169});
    ASSERT_TRUE(table.run_until([&] { return host.shows("Enter Name") && player.shows(name); }));
    EXPECT_TRUE(player.logged("Next room"));
    EXPECT_THAT(host.log, ElementsAre(std::string(39, '#'), "Start game", std::string(39, '#')));
}

TEST_F(MainMenu, ListsNoBrokenAnnouncementAndOnlySoManyHosts) {
    // A packet without a closing zero is no valid name. It must be logged as broken and not
    // listed.
    elsewhere.broadcast(table.port(), Packet{'n', 'o'});
    ASSERT_TRUE(table.run_until([&] { return player.logged("broken"); }));
    EXPECT_TRUE(hosts().empty());

    // With 100 hosts listed the announcement is dropped, and with 99 it takes the last place, so
    // both rounds end at 100. The second round leaves the received host at the back, where its
    // name of 1999 characters has been cut to 1024.
    for (const std::size_t listed : {100, 99}) {
        hosts().resize(listed);
        Packet long_name(2000, 'n');
        long_name.back() = 0;
        elsewhere.broadcast(table.port(), long_name);
        table.settle();
        ASSERT_EQ(hosts().size(), 100U);
    }
    EXPECT_EQ(hosts().back().name.size(), 1024U);
}

TEST_F(MainMenu, ASecondHostOnOneMachineStaysInTheMenuAndCanStillJoin) {
    table.host();
    player.click(at::host);
    table.settle();
    EXPECT_TRUE(player.logged("Cant create server"));
    // The failed attempt must leave the player without the host's role, or the join that follows
    // could not work as a guest's.
    EXPECT_FALSE(player.session().master);
    player.join();
    EXPECT_TRUE(table.run_until([&] { return player.shows("Host") && player.shows("Lobby"); }));
}

TEST_F(MainMenu, AFailedConnectionSaysSoAndStartsOver) {
    // No host is running, so the attempt has to fail, show its message and come back to an empty
    // list.
    player.join();
    table.settle();
    EXPECT_THAT(player.message_boxes, ElementsAre("Error - can not connect to server!!"));
    EXPECT_EQ(player.room(), room_main_menu);
    EXPECT_TRUE(hosts().empty());
}

TEST_F(MainMenu, TheNameIsTypedOnTheScreenAndStoredWhenBackspaceEndsTheProgram) {
    table.run();
    EXPECT_TRUE(player.shows("Enter Name"));
    player.click(at::name_box);
    // Longer than the thirty characters that physical keys may enter, yet stored in full, because
    // that limit does not hold for the on-screen keyboard.
    const std::string name(35, 'a');
    player.type(name);
    type_physically("ignored while the keyboard is shown");
    player.tap_key("103");
    // In this room the program ends when backspace is released, so the press alone must not end
    // it.
    player.act({KeyChanged{Key::backspace, true}});
    EXPECT_FALSE(player.machine.ended());
    player.act({KeyChanged{Key::backspace, false}});
    EXPECT_TRUE(player.machine.ended());
    EXPECT_EQ(stored_name(), name);
}

TEST_F(MainMenu, PhysicalKeysTypeThirtyCharactersBetweenAPressOnTheBoxAndEnter) {
    type_physically("not yet");
    EXPECT_EQ(entered_name(player.world()), "Enter Name");
    player.click(at::name_box);
    // Closes the on-screen keyboard while the name box goes on listening. Physical keys are
    // ignored until then.
    player.tap_key("103");
    type_physically("Zoë");
    player.act({KeyChanged{Key::enter, true}});
    type_physically("no more");
    EXPECT_EQ(entered_name(player.world()), "Zoë");

    player.click(at::name_box);
    player.tap_key("103");
    // The limit counts characters, not bytes: the two-byte ë and 29 more make thirty. The earlier
    // name is gone, so pressing the box starts a new one.
    type_physically("ë" + std::string(40, 'x'));
    EXPECT_EQ(entered_name(player.world()), "ë" + std::string(29, 'x'));
}

}  // namespace
}  // namespace pellavint
