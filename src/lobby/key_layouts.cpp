#include "lobby/key_layouts.h"

#include <array>

namespace pellavint {
namespace {

// A row of keys from left to right. An empty text is a gap; a row that is too short for the
// table ends in gaps.
using KeyRow = std::array<std::string_view, 10>;
using KeyRows = std::array<KeyRow, 4>;

constexpr std::array<KeyRows, 3> layouts{{
    {{
        {"q", "w", "e", "r", "t", "y", "u", "i", "o", "p"},
        {"", "a", "s", "d", "f", "g", "h", "j", "k", "l"},
        {key_shift, "z", "x", "c", "v", "b", "n", "m", key_delete},
        {key_signs, ":)", ",", " ", ".", key_enter},
    }},
    {{
        {"Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P"},
        {"", "A", "S", "D", "F", "G", "H", "J", "K", "L"},
        {key_shift, "Z", "X", "C", "V", "B", "N", "M", key_delete},
        {key_signs, ":)", ",", " ", ".", key_enter},
    }},
    {{
        {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"},
        // A bare # would be drawn as a line break.
        {"@", "\\#", "$", "%", "&", "*", "(", ")", "-", "\\"},
        {key_idle, "!", ";", ":", "'", "\"", "?", "/", key_delete},
        {key_letters, ":)", ",", " ", ".", key_enter},
    }},
}};

int cells_of(std::string_view text) {
    if (text.empty()) return 1;
    if (text == " ") return 8;
    const bool special = text.size() > 2;
    return special ? 3 : 2;
}

}  // namespace

std::vector<ScreenKey> screen_keyboard_VNX(KeyLayout layout) {
    std::vector<ScreenKey> keys;
    double y = 0;
    for (const KeyRow& row : layouts.at(static_cast<std::size_t>(layout) - 1)) {
        double x = 0;
        for (const std::string_view text : row) {
            const double width = cells_of(text) * key_cell.width;
            if (!text.empty()) keys.push_back({text, {x, y, width, key_cell.height}});
            x += width;
        }
        y += key_cell.height;
    }
    return keys;
}

std::optional<ScreenKey> key_at(KeyLayout layout, Point on_keyboard) {
    for (const ScreenKey& key : screen_keyboard_VNX(layout)) {
        if (key.box.contains(on_keyboard)) return key;
    }
    return std::nullopt;
}

}  // namespace pellavint
