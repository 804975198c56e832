#pragma once

#include "platform/draw/sprite.h"

namespace pellavint {

// Buttons have their origin at the centre. Frame 1 is the one lit by the pointer.
extern const Sprite sprite_button_host;
extern const Sprite sprite_button_launch;
extern const Sprite sprite_button_launch_rts;
extern const Sprite sprite_button_match;
extern const Sprite sprite_button_arrow;

enum ArrowFrame { arrow_right = 4, arrow_left, arrow_rotate_up, arrow_rotate_down };
extern const Sprite sprite_arrows;

enum ListBoxFrame {
    list_box_closed,
    list_box_row,
    list_box_locked,
    list_box_lit,
    list_box_row_lit
};
extern const Sprite sprite_list_box;

extern const Sprite sprite_check_box;  // frame 1 is ticked
extern const Sprite sprite_name_text_box;
extern const Sprite sprite_pad_selection;

// Panels are drawn at half strength.
extern const Sprite sprite_score_box;
extern const Sprite sprite_score_box2;
extern const Sprite sprite_client_chat_box;

}  // namespace pellavint
