/*
 * Splits a text byte by byte, looking back at the last byte kept to tell an escaped "#" from a
 * break.
 */
#include "platform/draw/text.h"

#include "platform/utf8.h"

namespace pellavint {

std::vector<std::string> text_lines(std::string_view text) {
    // One line from the start, so the result is never empty.
    std::vector<std::string> lines(1);
    for (const char byte : printable(text)) {
        std::string& line = lines.back();
        if (byte != '#') {
            line += byte;
        } else if (line.ends_with('\\')) {
            line.back() = '#';
        } else {
            lines.emplace_back();
        }
    }
    return lines;
}

}  // namespace pellavint
