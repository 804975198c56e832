#pragma once

#include <vector>

#include "ai/ai_state.h"
#include "core/game.h"
#include "platform/instance.h"

namespace pellavint {

// The computer player of one seat. Every machine has four, but only the host's ever move.
//
// It has no strategy: it goes through its pieces, roughly largest first, tries each at a single
// build point, and places the first view that fits. When nothing fits it keeps the turn and
// tries again in the next frame, until someone skips it or its time runs out.
class object_AI_player : public Instance {
public:
    object_AI_player(Game& game, AiState& ai, Seat seat) : game_(game), ai_(ai), AI_player(seat) {}

    // One whole move, sent to the host's server if a piece was placed.
    void script_player_auto_place();

    // One piece at one build point. If it fits, the turn has been handed on afterwards.
    void script_AI_place(PieceId piece);

    // Chooses among the cells that hold the mark in the grid of the seat to move.
    void script_search_buildable(CellCode buildable);

private:
    void on_create() override;
    void on_step() override;

    bool has_placed(PieceId piece) const;

    Game& game_;
    AiState& ai_;
    const Seat AI_player;
    std::vector<Cell> candidates_;
};

// Ends a computer seat's move on the host, ahead of the relay.
void script_turn_control(Game& game, Seat seat);
void script_save_status(Game& game, Seat seat);

// Tells the host that a player has switched Auto on or off.
void script_send_auto_status(Link& link, Seat seat, bool auto_on);

}  // namespace pellavint
