#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

// The keys of the on-screen keyboard, on a grid of 20 by 4 cells.

namespace pellavint {

enum class KeyLayout { lower_case = 1, upper_case, signs };

inline constexpr Size key_cell{24, 48};
inline constexpr Rect keyboard_box{0, 0, 20 * key_cell.width, 4 * key_cell.height};

// The texts of the keys that do something other than type their text.
inline constexpr std::string_view key_letters = "abcd";
inline constexpr std::string_view key_signs = "&123";
inline constexpr std::string_view key_shift = "100";
inline constexpr std::string_view key_delete = "101";
inline constexpr std::string_view key_idle = "102";
inline constexpr std::string_view key_enter = "103";

struct ScreenKey {
    std::string_view text;
    Rect box;  // from the keyboard's top left
};

std::vector<ScreenKey> screen_keyboard_VNX(KeyLayout layout);

std::optional<ScreenKey> key_at(KeyLayout layout, Point on_keyboard);

}  // namespace pellavint
