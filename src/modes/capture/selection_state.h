#pragma once

#include "wire/seat.h"

namespace pellavint {

// The cells of the capture mode's moves as they travel: the source, and with a 2 the destination.
struct SelectionState {
    int unit_id = 1;  // goes out with every selection; it is not a piece id

    int send_x = 0, send_y = 0, send2_x = 0, send2_y = 0;
    int recieve_x = 0, recieve_y = 0, recieve2_x = 0, recieve2_y = 0;
    Seat sender{0};                   // of the last destination
    bool process_selections = false;  // a destination has arrived and is yet to be played

    // On the host, the last that passed through its server.
    int master_recieve_x = 0, master_recieve_y = 0, master_recieve2_x = 0, master_recieve2_y = 0;
};

}  // namespace pellavint
