#include <benchmark/benchmark.h>

#include "platform/sdl/canvas.h"
#include "support/moves.h"

namespace pellavint {
namespace {

// The large board, played until nothing more fits, at the host's own turn.
struct LateMatch {
    LateMatch() {
        table.launch();
        play_out(table);
        host.click(at::auto_play);
        host.match().turn = {1};
    }

    Table table;
    Player& host = table.host();
};

void frame_of_a_late_match(benchmark::State& state) {
    LateMatch late;
    for ([[maybe_unused]] auto run : state) late.host.run_frame();
    state.counters["commands"] = static_cast<double>(late.host.world().draw_list().commands.size());
}
BENCHMARK(frame_of_a_late_match)->Unit(benchmark::kMicrosecond);

// The worst case: it has all its pieces to try, in every view, and the board is nearly full.
void frame_of_a_stuck_computer_seat(benchmark::State& state) {
    LateMatch late;
    constexpr Seat stuck{2};
    Match& match = late.host.match();
    Board& board = late.host.board();
    match.turn = stuck;
    match.AI_piece[stuck] = match.relayed_piece[stuck] = {};
    match.AI_piece[stuck].insert(PieceId::Single);  // which would fit anywhere
    board.for_each_cell([&](Cell cell) {
        const bool point = board.is_open(cell) && (cell.across + cell.down) % 2 == 0;
        board.AI_player_array[stuck][cell] = point ? buildable_mark(stuck) : illegal_mark(stuck);
    });
    for ([[maybe_unused]] auto run : state) late.host.run_frame();
    if (match.turn != stuck) state.SkipWithError("it moved");
}
BENCHMARK(frame_of_a_stuck_computer_seat)->Unit(benchmark::kMicrosecond);

// In a window of the height given, with a piece moving across the board.
void rendering_a_carried_piece(benchmark::State& state) {
    LateMatch late;
    Player& host = late.host;
    host.world().create<object_Place>({}, host.game(), host.state().pad, PieceId::Lnub).selected =
        true;

    const auto height = static_cast<int>(state.range(0));
    const auto width = static_cast<int>(height * screen.width / screen.height);
    const Owned<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    TTF_Init();
    {
        Canvas canvas(*surface);
        int step = 0;
        for ([[maybe_unused]] auto run : state) {
            host.point_at({100.0 + ++step % 300, 300});
            canvas.render(host.world().draw_list());
        }
    }
    TTF_Quit();
}
BENCHMARK(rendering_a_carried_piece)->Arg(860)->Arg(1440)->Arg(2160)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pellavint
