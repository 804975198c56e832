#pragma once

#include "platform/instance.h"

namespace pellavint {

class object_Place;

// What the pad's pieces and controls share.
struct PadState {
    void start_match() {
        Piece_selected = false;
        last_unit = {};
    }

    bool Piece_selected = false;     // the pick-up lock
    Handle<object_Place> last_unit;  // the piece that the rotate buttons turn

    double scroll_x = 0;
    bool scroll_pieces = false;  // asks the scroll anchor to go to scroll_x

    int finger_rotate = 0;  // the swipe option as it is stored; only 1 means on
};

}  // namespace pellavint
