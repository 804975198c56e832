/*
 * Checks which pad cells are filled at each level and what clearing leaves behind. The level is
 * set for one seat, the script rebuilds that seat's array, and the codes in it are counted. The
 * same LevelledPads is used from level to level, so remains of a larger layout would show in a
 * smaller one.
 */
#include "modes/levelled_layouts.h"

#include <gmock/gmock.h>

namespace pellavint {
namespace {

constexpr Seat green{3};

// The result refers into pads, so the next call for it changes what an earlier one returned.
const PieceArray& at_level(LevelledPads& pads, double level) {
    pads.Level[green] = level;
    pads.script_piece_array(green);
    return pads.piece_array[green];
}

TEST(LevelledLayouts, GrowWithTheLevelAndShrinkAgain) {
    LevelledPads pads{.PadSize = 20};
    // Level 9 gives the same as 3, so the layouts stop growing there. Half a level has just 4
    // cells, and below zero the pad is empty.
    for (const auto& [level, cells, highest_code] :
         std::initializer_list<std::tuple<double, int, int>>{{0, 47, 20},
                                                             {9, 46, 33},
                                                             {3, 46, 33},
                                                             {2, 42, 29},
                                                             {1, 38, 25},
                                                             {0.5, 4, 25},
                                                             {-1, 0, 0}}) {
        std::vector<int> codes;
        for (const auto& column : at_level(pads, level)) {
            for (const PadCode code : column) codes.push_back(static_cast<int>(code));
        }
        EXPECT_EQ(std::ssize(codes) - std::ranges::count(codes, 0), cells) << level;
        EXPECT_EQ(std::ranges::max(codes), highest_code) << level;
    }
    // Level 0 has an arrangement of its own and is no subset of the higher ones: the same cell
    // holds another code at level 3.
    EXPECT_EQ(at_level(pads, 0)[4][8], PadCode{17});
    EXPECT_EQ(at_level(pads, 3)[4][8], PadCode{8});
    // Only the seat that was asked for is filled.
    EXPECT_EQ(pads.piece_array[{1}], PieceArray{});
}

TEST(LevelledLayouts, AreClearedOnlyAsFarAsThePadReaches) {
    LevelledPads pads{.PadSize = 10};
    at_level(pads, 3);
    // Column 11 lies beyond a pad of 10, so the code that level 3 put there survives the clearing.
    EXPECT_EQ(at_level(pads, -1)[11][0], PadCode::I1_12);
    EXPECT_EQ(at_level(pads, -1)[10][10], PadCode::none);
}

}  // namespace
}  // namespace pellavint
