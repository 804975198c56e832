#pragma once

#include "platform/world.h"

// A control reads its setting when it is created and writes it when its room ends.

namespace pellavint {

inline constexpr IniKey name_setting{"Player", "Name"};
inline constexpr IniKey board_setting{"Options", "Board"};
inline constexpr IniKey time_setting{"Options", "Time"};
inline constexpr IniKey swipe_setting{"Options", "Swipe"};

inline IniFile settings(const World& world) {
    return world.platform().ini_file("Save.ini");
}

}  // namespace pellavint
