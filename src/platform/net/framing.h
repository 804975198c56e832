#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/byte_buffer.h"

// On the stream a message is its length, in 4 bytes, little-endian, and then that many bytes.

namespace pellavint {

inline constexpr std::size_t largest_message = 65536;

void append_framed(std::vector<std::uint8_t>& stream, Bytes message);

// Puts messages together again, however the stream was cut.
class Unframer {
public:
    void feed(Bytes received);

    bool has_message() const;
    // Only while has_message().
    std::vector<std::uint8_t> take_message();

    // The next length is too large, so nothing after it can be trusted.
    bool broken() const { return next_length() > largest_message; }

private:
    std::optional<std::size_t> next_length() const;

    std::vector<std::uint8_t> stream_;
    std::size_t taken_ = 0;
};

}  // namespace pellavint
