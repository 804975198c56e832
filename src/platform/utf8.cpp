/*
 * Measures, cuts and cleans text one UTF-8 character at a time. first_character checks what stands
 * at the front, and the other functions walk on by the length it returns, which is at least 1, so
 * the walks end. The cutting functions return views into the caller's text, good only as long as
 * that text is; printable makes a new string.
 */
#include "platform/utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace pellavint {
namespace {

constexpr std::size_t longest_character = 4;
constexpr std::string_view replacement = "\xEF\xBF\xBD";

struct Character {
    // The defaults describe a stray byte.
    std::size_t length = 1;
    bool is_printable = false;
};

bool is_continuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

// The text must not be empty.
Character first_character(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones of the first byte give the length: 0xC3 is 11000011, so 2. ASCII has none,
    // and a single one marks a continuation byte, which cannot come first.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) return {1, lead >= ' ' && lead != 0x7F};
    if (length == 1 || length > longest_character || length > text.size()) return {};

    // The mask drops the length bits. For 0xC3 0xA9 it is 0x1F and leaves 3, and then 3 << 6 |
    // 0x29 gives 0xE9.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(1, length - 1)) {
        if (!is_continuation(byte)) return {};
        code = code << 6 | (byte & 0x3F);
    }
    constexpr std::array<char32_t, longest_character + 1> least_of_length{0, 0, 0x80, 0x800,
                                                                          0x10000};
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // 0xC0 0x80 decodes to 0, which needs one byte and not two, so such overlong forms are
    // refused.
    if (code < least_of_length[length] || surrogate || code > 0x10FFFF) return {};
    // 0x80 to 0x9F are control characters, valid but not printable.
    return {length, code >= 0xA0};
}

std::size_t count_characters(std::string_view text) {
    std::size_t count = 0;
    for (; !text.empty(); ++count) text.remove_prefix(first_character(text).length);
    return count;
}

}  // namespace

std::string_view first_characters(std::string_view text, std::size_t count) {
    // A character takes at least one byte, so this text cannot hold more than count of them.
    if (text.size() <= count) return text;
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count) end += first_character(text.substr(end)).length;
    return text.substr(0, end);
}

std::string_view last_characters(std::string_view text, std::size_t count) {
    // The last count characters lie within these bytes, so a long text is not walked in full. If
    // the cut splits a character, its leftover bytes stand before those characters and are dropped
    // below.
    text.remove_prefix(text.size() - std::min(text.size(), count * longest_character));
    const std::size_t total = count_characters(text);
    return text.substr(first_characters(text, total - std::min(total, count)).size());
}

std::string_view first_bytes(std::string_view text, std::size_t count) {
    std::size_t end = 0;
    while (end < text.size()) {
        const std::size_t next = end + first_character(text.substr(end)).length;
        // Of two characters of 2 bytes each, a limit of 3 keeps one.
        if (next > count) break;
        end = next;
    }
    return text.substr(0, end);
}

std::string printable(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        const Character character = first_character(text);
        result += character.is_printable ? text.substr(0, character.length) : replacement;
        text.remove_prefix(character.length);
    }
    return result;
}

}  // namespace pellavint
