/*
 * Checks the colour lookups against fixed RGB values, including ids just past the ends of their
 * tables, and the turn clock by reading back the text and positions it draws.
 */
#include "core/colors.h"

#include <gmock/gmock.h>

#include "core/time_keeper.h"

namespace pellavint {
namespace {

TEST(Colors, ComeOutOfTheirHueSaturationAndValue) {
    constexpr std::uint32_t expected[] = {0xFFFFFF, 0x3A68FF, 0xFF3A3A, 0x51FF3A, 0xFFF33A,
                                          0x00FFFF, 0xF56C41, 0x72FF5F, 0xFFBC80, 0xFF80E9,
                                          0xCBFF80, 0xFFE037, 0xFF3232, 0x000000};
    for (int id = 0; id < std::ssize(expected); ++id) {
        EXPECT_EQ(script_get_color(id), Color::rgb(expected[id])) << id;
    }
}

// The lookups differ in their valid ids. Outside its range a lookup hands back the colour passed
// in, but script_add_color2 answers 14 with white despite the previous colour.
TEST(Colors, EachTableEndsWhereItShouldAndThenKeepsThePreviousColour) {
    constexpr Color previous = Color::rgb(0x123456);
    EXPECT_EQ(script_get_color(14, previous), previous);
    EXPECT_EQ(script_get_color(-1, previous), previous);
    EXPECT_EQ(script_get_color_new(0, previous), previous);
    EXPECT_EQ(script_get_color_new(8), Color::rgb(0xF56C41));
    EXPECT_EQ(script_add_color(12), Color::rgb(0x00CDFF));
    EXPECT_EQ(script_add_color(13, previous), previous);
    EXPECT_EQ(script_add_color2(6), Color::rgb(0xFFA040));
    EXPECT_EQ(script_add_color2(14, previous), white);
}

TEST(TimeKeeper, LeavesOutLeadingZeros) {
    const auto shown = [](int seconds) {
        // Adding 29 frames picks the last frame of a second at 30 frames a second, so 59 seconds
        // is drawn from frame 1799 and must still round down.
        DrawList draw;
        script_morvane_time_keeper(draw, seconds * 30 + 29, {100, 0}, 30);
        std::string all;
        for (const DrawCommand& command : draw.commands) {
            const auto& text = std::get<TextDraw>(command);
            all += text.text + "@" + std::to_string(static_cast<int>(text.position.x) - 100) + " ";
        }
        return all;
    };
    EXPECT_EQ(shown(59), "59@30 ");
    EXPECT_EQ(shown(60), "1@21 :@27 0@30 ");
    // Zero minutes vanish, but both colons stay. The next case, 36605, is 10 hours, 10 minutes and
    // 5 seconds.
    EXPECT_EQ(shown(3600), "1@6 :@12 :@27 0@30 ");
    EXPECT_EQ(shown(36605), "10@0 :@12 10@15 :@27 5@30 ");
}

}  // namespace
}  // namespace pellavint
