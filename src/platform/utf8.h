#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Text comes from peers and from files, so none of this assumes that it is valid UTF-8: a byte
// that is not part of a valid character counts as a character of its own.

namespace pellavint {

// The longest start or end of the text that splits no character and keeps within the limit.
std::string_view first_characters(std::string_view text, std::size_t count);
std::string_view last_characters(std::string_view text, std::size_t count);
std::string_view first_bytes(std::string_view text, std::size_t count);

// Valid UTF-8 on one line: stray bytes and control characters become U+FFFD.
std::string printable(std::string_view text);

}  // namespace pellavint
