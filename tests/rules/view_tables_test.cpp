/*
 * Checks the view tables against views worked out from a small drawing of each piece. A view
 * becomes a set of cell offsets from the anchor at {0, 0}, so the order of its cells does not
 * matter and equal views collapse into one. The first test turns and mirrors the drawing and
 * compares the results with the table as sets. The second pins single view numbers, which a
 * comparison of sets cannot see.
 */
#include "rules/view_tables.h"

#include <gmock/gmock.h>

#include <set>

namespace pellavint {
namespace {

using Square = std::pair<int, int>;
using Shape = std::set<Square>;

Shape shape_of(const View& view) {
    Shape shape;
    for (const Cell cell : view.cells()) shape.emplace(cell.across, cell.down);
    return shape;
}

// A corner cell has a diagonal neighbour that shares no side with the piece.
bool anchored_at_a_corner(const Shape& shape) {
    for (const auto& [x, y] : Shape{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
        // The diagonal neighbour itself and the four cells beside it. In a straight piece of three
        // with the anchor in the middle, each diagonal lies beside an end cell, so only the two
        // ends count as corners.
        const Shape around{{x, y}, {x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
        if (std::ranges::none_of(around, [&](Square s) { return shape.contains(s); })) return true;
    }
    return false;
}

// Every orientation, with each of its corner cells on the anchor.
std::set<Shape> all_views_of(Shape shape) {
    std::set<Shape> views;
    // Steps 0 to 3 are quarter turns that end at the drawn shape again, step 4 mirrors it, and 5
    // to 7 turn the mirror image. Symmetric pieces produce the same view more than once and the
    // set drops the repeats: "A##" has two distinct directions with two ends each, which gives 4.
    for (int orientation = 0; orientation < 8; ++orientation) {
        Shape next;
        for (const auto& [x, y] : shape)
            next.insert(orientation == 4 ? Square{-x, y} : Square{-y, x});
        shape = next;
        for (const auto& [anchor_x, anchor_y] : shape) {
            Shape anchored;
            for (const auto& [x, y] : shape) anchored.emplace(x - anchor_x, y - anchor_y);
            if (anchored_at_a_corner(anchored)) views.insert(anchored);
        }
    }
    return views;
}

TEST(ViewTables, EveryViewIsItsPieceOnACornerAndNoneIsMissing) {
    struct Case {
        View shape;
        std::size_t views;
        std::size_t missing = 0;  // orientations and corners without a view
    };
    const Case cases[piece_count] = {
        {".A#/##./.#.", 32}, {"A#../.###", 32, 1}, {"A#/##/#.", 32, 1},
        {"A###/.#..", 24},   {"A../##./.##", 20},  {"A../#../###", 16},
        {"A.#/###", 16},     {".A./###/.#.", 4},   {"A##/.#./.#.", 12},
        {"A###/#...", 24},   {"A#./.#./.##", 16},  {"A####", 4},
        {"A###", 4},         {"A##", 4},           {"A#", 4},
        {"A##/#..", 24},     {"A#/#.", 12},        {"A#/##", 4},
        {"A##/.#.", 12},     {"A#./.##", 16},      {"A", 1},
    };
    for (const PieceId piece : all_pieces) {
        SCOPED_TRACE(index_of(piece));
        const Case& expected = cases[index_of(piece)];
        const std::set<Shape> possible = all_views_of(shape_of(expected.shape));
        std::set<Shape> listed;
        for (const View& view : views_of(piece)) listed.insert(shape_of(view));
        // This is the length of the table with repeats counted. "A../#../###" has 4 distinct
        // directions and 3 corner cells, so 12 possible views, yet its table has 16 entries, four
        // of them repeats.
        EXPECT_EQ(views_of(piece).size(), expected.views);
        // Both sets are sorted, as includes requires. The subtraction below is meaningful only if
        // this holds.
        EXPECT_TRUE(std::ranges::includes(possible, listed));
        EXPECT_EQ(possible.size() - listed.size(), expected.missing);
    }
}

TEST(ViewTables, TheOrderIsFixed) {
    // Numbers are positions in the table, and a negative second value is a cell above the anchor.
    const auto view = [](PieceId piece, int number) { return shape_of(views_of(piece)[number]); };
    EXPECT_EQ(view(PieceId::I2, 1), (Shape{{0, 0}, {0, -1}}));
    EXPECT_EQ(view(PieceId::_4L, 12), (Shape{{0, 0}, {1, 0}, {2, 0}, {2, -1}}));
    EXPECT_EQ(view(PieceId::_5M, 0), (Shape{{0, 0}, {-1, 0}, {-1, 1}, {-2, 1}, {-2, 2}}));
    EXPECT_EQ(view(PieceId::Lnub, 23), (Shape{{0, 0}, {0, -1}, {0, -2}, {1, -2}, {-1, -1}}));
    // Shape serves here as a plain list of number pairs, not of cells: view 8 has the same cells
    // as view 3, and so on.
    for (const auto& [repeat, of] : Shape{{8, 3}, {9, 5}, {12, 1}, {13, 7}}) {
        EXPECT_EQ(view(PieceId::_5Angle, repeat), view(PieceId::_5Angle, of));
    }
    EXPECT_EQ(view(PieceId::LZ, 23), view(PieceId::LZ, 22));
    EXPECT_EQ(view(PieceId::boxNub, 9), view(PieceId::boxNub, 7));
}

}  // namespace
}  // namespace pellavint
