#include <benchmark/benchmark.h>

#include "core/layouts.h"
#include "rules/placement.h"

namespace pellavint {
namespace {

// The anchor is a build point with room for three cells, so every view gets past the first check.
void all_32_views_refused(benchmark::State& state) {
    Board board;
    set_up_board(board, 0, {1});
    constexpr Cell anchor{6, 6};
    board.for_each_cell([&](Cell cell) { board.current_player_array[cell] = illegal_mark({1}); });
    for (const Cell free : {anchor, Cell{7, 6}, Cell{6, 7}}) {
        board.current_player_array[free] = buildable_mark({1});
    }
    for ([[maybe_unused]] auto run : state) {
        for (int view = 0; view < 32; ++view) {
            benchmark::DoNotOptimize(try_to_place(board, PieceId::Lnub, view, {1}, anchor));
        }
    }
    if (!board.is_open(anchor)) state.SkipWithError("a view was placed");
}
BENCHMARK(all_32_views_refused);

}  // namespace
}  // namespace pellavint
