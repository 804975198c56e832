#pragma once

#include <functional>
#include <string_view>

namespace pellavint {

// Takes one line, without its line break.
using Log = std::function<void(std::string_view line)>;

// Lines quote what peers sent, so no control character gets through to the terminal.
void log_to_standard_error(std::string_view line);

}  // namespace pellavint
