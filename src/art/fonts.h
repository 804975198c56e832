/*
 * Sets the weight and size of the game's text under names that controls refer to.
 */
#pragma once

#include "platform/draw/text.h"

namespace pellavint {

// Several names share regular 12 but stay separate constants, so one use can be resized without
// touching the others.
inline constexpr Font font_small{Weight::regular, 12};
inline constexpr Font font_score{Weight::regular, 12};
inline constexpr Font font_score_info{Weight::regular, 12};
inline constexpr Font font_text_box{Weight::regular, 12};
inline constexpr Font font_Arial{Weight::regular, 12};
inline constexpr Font font_label{Weight::regular, 13};
inline constexpr Font font_list{Weight::regular, 13};
inline constexpr Font font_button_name{Weight::medium, 14};
inline constexpr Font font_button_name_large{Weight::medium, 22};
inline constexpr Font font0{Weight::medium, 22};
inline constexpr Font font_heading{Weight::medium, 26};
inline constexpr Font font_title{Weight::medium, 29};

}  // namespace pellavint
