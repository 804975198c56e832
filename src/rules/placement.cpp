#include "rules/placement.h"

#include <algorithm>

#include "rules/view_tables.h"

namespace pellavint {
namespace {

constexpr std::array<Cell, 4> corners{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

// Visits the cells of the grid that lie one of `steps` from the piece and are not part of it.
template <class Visit>
void for_each_neighbour(const Board& board, const View& view, Cell anchor,
                        std::span<const Cell> steps, Visit visit) {
    for (const Cell cell : view.cells()) {
        for (const Cell step : steps) {
            const bool own = std::ranges::count(view.cells(), cell + step) > 0;
            if (!own && board.contains(anchor + cell + step)) visit(anchor + cell + step);
        }
    }
}

}  // namespace

// The corner rule and the edge rule are checked through the marks alone: a build point stands for
// a corner contact, and an illegal mark for an edge contact.
void place_piece_view(Board& board, PieceId piece, int view, Seat player, CellCode buildable,
                      CellCode illegal, Cell anchor) {
    const std::span<const View> views = views_of(piece);
    Grid& marks = board.current_player_array;
    if (view < 0 || view >= std::ssize(views)) return;
    if (!board.contains(anchor) || marks[anchor] != buildable) return;

    const View& shape = views[view];
    const auto usable = [&](Cell cell) { return board.is_open(cell) && marks[cell] != illegal; };
    for (const Cell cell : shape.cells()) {
        if (!usable(anchor + cell)) return;
    }

    for (const Cell cell : shape.cells()) board.board_array[anchor + cell] = covered_by(player);
    // The sides come first, so that a cell beside both a side and a corner is no build point.
    for_each_neighbour(board, shape, anchor, sides, [&](Cell cell) { marks[cell] = illegal; });
    for_each_neighbour(board, shape, anchor, corners, [&](Cell cell) {
        if (usable(cell)) marks[cell] = buildable;
    });
}

bool try_to_place(Board& board, PieceId piece, int view, Seat player, Cell anchor) {
    if (!board.is_open(anchor)) return false;
    place_piece_view(board, piece, view, player, buildable_mark(player), illegal_mark(player),
                     anchor);
    return board.board_array[anchor] == covered_by(player);
}

}  // namespace pellavint
