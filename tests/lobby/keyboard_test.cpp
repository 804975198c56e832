/*
 * Checks the on-screen keyboard and the chat that is typed with it. The first test turns key cells
 * into pointer presses and compares the text that results. The chat tests look at the five-line
 * history of each player after lines have been sent one by one or all in the same frame.
 */
#include "lobby/keyboard.h"

#include <gmock/gmock.h>

#include "lobby/client.h"
#include "support/table.h"

namespace pellavint {
namespace {

using testing::ElementsAre;

// Aims at the middle of a key cell, 24 wide and 48 high. Cell {2, 3} gives x = 13 + 48 + 12 = 73
// and y = 660 + 144 + 24 = 828.
ButtonChanged left(bool down, Cell key_cell) {
    return {
        Button::left, down, {13.0 + 24 * key_cell.across + 12, 660.0 + 48 * key_cell.down + 24}};
}

std::vector<std::string> history_of(Player& player) {
    std::vector<std::string> lines;
    for (const ChatLine& entry : player.find<object_game_client>()->history.lines) {
        lines.push_back(entry.line);
    }
    return lines;
}

TEST(Keyboard, TypesWhatIsUnderThePointer) {
    constexpr Cell shift{0, 2}, signs{2, 3}, erase{17, 2}, smiley{4, 3};
    // Shift and signs are switches that stay on until pressed again, and signs win while both are
    // on. The smiley enters two characters but erase removes one, so two smileys and an erase
    // leave ":):". Likewise # comes with a backslash in front, and erasing takes the sign but
    // leaves its backslash.
    const std::pair<std::vector<Cell>, std::string> cases[] = {
        {{{0, 0}, {19, 0}, {1, 1}, {18, 1}, {3, 2}, {16, 2}, {5, 3}, {7, 3}, {14, 3}, {16, 3}},
         "qpalzm,  ."},
        {{{0, 1}, {19, 1}, erase}, ""},
        {{shift, {11, 1}, {14, 0}, shift, {14, 0}}, "HIi"},
        {{smiley, smiley, erase}, ":):"},
        {{shift, signs, {0, 0}, {19, 0}, {0, 1}, {19, 1}, shift, {11, 2}, signs, {0, 0}},
         "10@\\\"q"},
        {{signs, {2, 1}, {3, 1}, erase}, "\\#\\"},
    };
    for (const auto& [cells, expected] : cases) {
        Table table;
        Player& player = table.add();
        // A tap on the first key before the keyboard is open must leave no "q" at the front of the
        // text.
        player.act({left(true, {0, 0}), left(false, {0, 0})});  // it is not shown yet
        player.click(at::name_box);
        std::vector<InputEvent> taps;
        for (const Cell cell : cells)
            taps.insert(taps.end(), {left(true, cell), left(false, cell)});
        // The last key of the bottom row closes the keyboard, which the check after the taps
        // confirms.
        taps.insert(taps.end(), {left(true, {19, 3}), left(false, {19, 3})});
        player.act(taps);
        EXPECT_FALSE(player.session().show_game_keyboard);
        EXPECT_TRUE(player.shows(expected)) << expected;
    }
}

TEST(ChatBox, EverybodySeesTheLastFiveLinesCutToFiftyCharacters) {
    Table table;
    Player& host = table.host("Ann");
    Player& guest = table.join("Bob");
    host.say("hi");
    // Nothing has settled yet, so the host's own line is not in its history either.
    EXPECT_THAT(history_of(host), ElementsAre("", "", "", "", "No Messages"));
    guest.say(std::string(60, 'x'));
    table.launch();
    for (const char* line : {"", "a", "b"}) {
        table.settle();
        guest.say(line);
    }
    table.settle();
    for (Player& player : table.players) {
        // The cut to 50 characters applies to the line alone, not to the name in front. An empty
        // line counts as a line, and the history outlives the launch.
        EXPECT_THAT(history_of(player), ElementsAre("Ann: hi", "Bob: " + std::string(50, 'x'),
                                                    "Bob: ", "Bob: a", "Bob: b"));
        EXPECT_TRUE(player.shows("Ann: hi"));
    }
}

TEST(ChatBox, LinesOfOneFrameAllEnterEveryHistory) {
    Table table;
    for (Player* player : {&table.host("Ann"), &table.join("Bob"), &table.join("Cy")}) {
        player->find<object_game_client>()->Text = "go";
    }
    // The flags are raised in a second loop, once everyone has joined and has a text. Joining may
    // run frames, and a flag raised earlier would send its line ahead of the others.
    for (Player& player : table.players) player.find<object_game_client>()->NewMessage = true;
    table.settle();
    for (Player& player : table.players) {
        EXPECT_THAT(history_of(player),
                    ElementsAre("", "No Messages", "Ann: go", "Bob: go", "Cy: go"));
    }
}

}  // namespace
}  // namespace pellavint
