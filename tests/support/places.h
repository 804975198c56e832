#pragma once

#include "platform/geometry.h"

// Where things are on the screen. Written out, so that a control that moves fails its tests.

namespace pellavint::at {

inline constexpr Point name_box{200, 69};
inline constexpr Point host{434, 69};
inline constexpr Point first_host_row{100, 150};

inline constexpr Point chat_box{340, 50};
inline constexpr Point board_list{250, 130};
inline constexpr Point time_list{420, 130};
inline constexpr Point swipe_box{41, 235};
inline constexpr Point launch{253, 520};
inline constexpr Point launch_rts{253, 590};

inline constexpr Point current_slot{253, 692};
inline constexpr Point scroll_left{26, 836};
inline constexpr Point rotate_down{72, 836};
inline constexpr Point rotate_up{118, 836};
inline constexpr Point scroll_right{164, 836};
inline constexpr Point auto_play{228, 836};
inline constexpr Point skip{289, 836};
inline constexpr Point help{350, 836};
inline constexpr Point grid{411, 836};
inline constexpr Point new_game{472, 836};

// Counted from 0.
constexpr Point row_of(Point list, int row) {
    return list + Point{0, 21.0 * (row + 1)};
}

}  // namespace pellavint::at
