#pragma once

#include <bitset>

#include "platform/draw/color.h"
#include "wire/piece_id.h"
#include "wire/seat.h"

namespace pellavint {

class PieceSet {
public:
    bool contains(PieceId piece) const { return in_the_set(piece) && bits_[index_of(piece)]; }
    void insert(PieceId piece) {
        if (in_the_set(piece)) bits_.set(index_of(piece));
    }

private:
    std::bitset<piece_count> bits_;
};

// The state of one match. The values here are those that it starts with.
struct Match {
    Seat turn{1};
    int turn_timer = 0;     // frames since the turn began
    int max_turn_time = 0;  // in frames

    // The local player has moved, but `turn` does not say so until the host's relay is back.
    bool move_pending = false;

    bool auto_on = false;       // the local player's Auto switch
    PerSeat<bool> player_auto;  // the computer seats; only the host's flags decide anything
    PerSeat<int> player_score;
    PerSeat<PieceSet> AI_piece;       // placed by the computer; known to the host alone
    PerSeat<PieceSet> relayed_piece;  // named by a move that this machine has received

    Color set_color = white;  // the local seat's
    int grid_sprite = 0;      // which cell background
    bool show_help = false;
    int GridCellSize = 16;  // received walls of the strategy mode snap to it
};

}  // namespace pellavint
