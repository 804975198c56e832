/*
 * Writes and reads numbers of two bytes, low byte first, and strings ended by a zero. The first
 * failure sticks: later fields are neither written nor read, and reads give 0 or an empty string.
 * For the writer, rewind clears it.
 */
#include "platform/byte_buffer.h"

#include <algorithm>
#include <utility>

namespace pellavint {

ByteBuffer::ByteBuffer(std::size_t size, std::size_t limit) : limit_(limit) {
    bytes_.reserve(size);
}

void ByteBuffer::rewind() {
    bytes_.clear();
    ok_ = true;
}

void ByteBuffer::write_s16(int value) {
    // The signed range is tested first, as the cast below makes any value fit: -2 goes out as
    // 65534, bytes 254 and 255.
    ok_ = ok_ && std::in_range<std::int16_t>(value);
    write_u16(static_cast<std::uint16_t>(value));
}

void ByteBuffer::write_u16(int value) {
    if (!admits(2, std::in_range<std::uint16_t>(value))) return;
    bytes_.push_back(static_cast<std::uint8_t>(value));
    bytes_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void ByteBuffer::write_string(std::string_view text) {
    if (!admits(text.size() + 1, text.find('\0') == std::string_view::npos)) return;
    bytes_.insert(bytes_.end(), text.begin(), text.end());
    bytes_.push_back(0);
}

bool ByteBuffer::admits(std::size_t count, bool valid) {
    // Each write passes this test first, so the size stays within the limit and the subtraction
    // cannot wrap.
    ok_ = ok_ && valid && count <= limit_ - bytes_.size();
    return ok_;
}

int ByteReader::read_s16() {
    return static_cast<std::int16_t>(read_u16());
}

int ByteReader::read_u16() {
    const Bytes field = take(2);
    return ok_ ? field[0] | field[1] << 8 : 0;
}

std::string ByteReader::read_string() {
    const auto length = std::find(rest_.begin(), rest_.end(), 0) - rest_.begin();
    // Without a zero, length is all that is left, and one more makes take fail.
    const Bytes field = take(length + 1);
    return ok_ ? std::string(field.begin(), field.end() - 1) : std::string();
}

Bytes ByteReader::take(std::size_t count) {
    ok_ = ok_ && count <= rest_.size();
    if (!ok_) return {};
    const Bytes field = rest_.first(count);
    rest_ = rest_.subspan(count);
    return field;
}

}  // namespace pellavint
