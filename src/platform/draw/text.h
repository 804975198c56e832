#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/color.h"
#include "platform/geometry.h"

namespace pellavint {

enum class Weight { regular, medium };

struct Font {
    Weight weight = Weight::regular;
    double size = 0;

    friend constexpr bool operator==(Font, Font) = default;
};

// Which point of the text stands at the position given.
enum class Align { top_left, top_centre, middle_left, centre };

struct TextStyle {
    Font font;
    Color color = white;
    Align align = Align::top_left;
    std::optional<Rect> clip;  // nothing is drawn outside it
    bool show_end = false;     // a line too long for the clip loses its start, not its end

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// The lines that a text is drawn as: "#" breaks the line, and "\#" is a plain "#".
std::vector<std::string> text_lines(std::string_view text);

}  // namespace pellavint
