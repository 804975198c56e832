/*
 * Checks the frames, positions and order of the tiles that the box and border drawers put into a
 * DrawList. Each list is turned into a short text of frame and offset, so that a whole drawing can
 * be compared at once. Where a list is too long for that, its length and its two ends are checked.
 */
#include "modes/box_drawers.h"

#include <gmock/gmock.h>

namespace pellavint {
namespace {

constexpr Sprite border{{0, 0, 10, 10}, 16};

// Frame and offset from (100, 100).
std::string tiles_of(const DrawList& draw) {
    std::ostringstream tiles;
    for (const DrawCommand& command : draw.commands) {
        // std::get throws if the command is not a sprite, so a drawer that adds something else
        // fails the test.
        const auto& tile = std::get<SpriteDraw>(command);
        tiles << tile.frame << ':' << tile.position.x - 100 << ',' << tile.position.y - 100 << ' ';
    }
    return tiles.str();
}

// Both box drawers have the same signature, so either can be passed. The uneven scale and the
// angle of the caller are there to show up in the style of the tiles.
DrawList drawn_by(decltype(script_draw_interface_box) drawer, Size size, double step) {
    Instance caller;
    caller.scale = {2, 3};
    caller.angle = 45;
    DrawList draw;
    drawer(draw, caller, {{100, 100, size.width, size.height}, 3, border, step, black, 0.5});
    return draw;
}

TEST(BoxDrawers, TheSquareBoxRepeatsItsEdgesAndEndsWithItsCorners) {
    const DrawList small = drawn_by(script_draw_interface_box, {15, 20}, 10);
    EXPECT_EQ(tiles_of(small),
              "0:10,0 1:15,10 2:10,20 3:0,10 8:10,10 4:0,0 5:15,0 6:15,20 7:0,20 ");
    EXPECT_EQ(std::get<SpriteDraw>(small.commands[0]).style, (SpriteStyle{black, 0.5, {2, 3}, 45}));
    // Inner offsets run in steps of 10 and stay below the size: 10, 20, 30 across and 10, 20 down.
    // Each of the 6 pairs draws four edges and a filling, which makes 30 tiles, and the corners
    // make 34. A width of 10 has no inner offset, so only the corners are left.
    EXPECT_EQ(drawn_by(script_draw_interface_box, {40, 30}, 10).commands.size(), 34U);
    EXPECT_EQ(drawn_by(script_draw_interface_box, {10, 30}, 10).commands.size(), 4U);
}

TEST(BoxDrawers, TheCutBoxHasItsEdgesBetweenItsTopAndItsBottom) {
    EXPECT_EQ(
        tiles_of(drawn_by(script_draw_interface_box2, {40, 35}, 10)),
        "9:20,0 10:40,0 8:10,10 8:13,7 8:7,13 11:47,7 11:50,10 11:53,13 7:0,20 12:60,20 "
        "2:30,0 3:60,30 0:30,55 1:0,30 "
        "4:0,35 5:7,42 5:10,45 5:13,48 6:20,55 13:60,35 14:53,42 14:50,45 14:47,48 15:40,55 ");
}

TEST(BoxDrawers, AStepThatIsNotAboveZeroDrawsNothing) {
    // A loop that advances by such a step would never reach its end. Not even the corners are
    // drawn.
    for (const double step : {0, -10}) {
        EXPECT_EQ(tiles_of(drawn_by(script_draw_interface_box, {40, 40}, step)), "");
        EXPECT_EQ(tiles_of(drawn_by(script_draw_interface_box2, {40, 40}, step)), "");
    }
}

TEST(BoxDrawers, TheBorderGlowsOutOrIn) {
    // The inward glow uses the same places but takes each edge from the frame of the opposite
    // side, and its corners from frames 8 to 11 instead of 4 to 7.
    for (const auto& [glow_out, start, end] :
         {std::tuple{true, "0:0,-2 1:12,0 2:0,7 3:-2,0 ", "4:-2,-2 5:12,-2 6:12,7 7:-2,7 "},
          std::tuple{false, "2:0,-2 3:12,0 0:0,7 1:-2,0 ", "8:-2,-2 9:12,-2 10:12,7 11:-2,7 "}}) {
        DrawList draw;
        script_draw_sprite_border(draw, {100, 100, 10, 5}, 2, border, glow_out);
        // The sides plus the border of 2 are 12 and 7, and 12 * 7 * 4 edge tiles with 4 corners
        // make 340.
        EXPECT_EQ(draw.commands.size(), 340U);
        EXPECT_THAT(tiles_of(draw),
                    testing::AllOf(testing::StartsWith(start), testing::EndsWith(end)));
    }
}

}  // namespace
}  // namespace pellavint
