#pragma once

#include <functional>

#include "core/game.h"
#include "platform/instance.h"

namespace pellavint {

// Runs a match on every machine: sets it up, draws the board, counts the scores and, on the
// host, ends a turn that has taken too long.
class object_pell_game_control : public Instance {
public:
    // `seat_players` readies the piece pad and the computer seats once the board is laid out.
    object_pell_game_control(Game& game, std::function<void()> seat_players)
        : game_(game), seat_players_(std::move(seat_players)) {}

private:
    void on_create() override;
    void on_step() override;
    void on_draw(DrawList& draw) override;
    void on_program_end() override { script_end_connection(game_.link.buffers); }

    void draw_cell(DrawList& draw, Cell cell) const;

    Game& game_;
    std::function<void()> seat_players_;
};

}  // namespace pellavint
