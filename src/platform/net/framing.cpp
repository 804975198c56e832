/*
 * Turns messages into one stream of bytes and back. take_message() only moves taken_ past what it
 * copied out, and the next feed() erases those bytes, so a run of small messages doesn't shift the
 * rest of the stream each time.
 */
#include "platform/net/framing.h"

namespace pellavint {
namespace {

constexpr std::size_t length_bytes = 4;

}  // namespace

void append_framed(std::vector<std::uint8_t>& stream, Bytes message) {
    for (std::size_t n = 0; n < length_bytes; ++n) {
        // The lowest byte goes first: a message of 300 bytes starts with 44, 1, 0, 0, as 1 * 256 +
        // 44 is 300.
        stream.push_back(static_cast<std::uint8_t>(message.size() >> (8 * n)));
    }
    stream.insert(stream.end(), message.begin(), message.end());
}

void Unframer::feed(Bytes received) {
    stream_.erase(stream_.begin(), stream_.begin() + static_cast<std::ptrdiff_t>(taken_));
    taken_ = 0;
    stream_.insert(stream_.end(), received.begin(), received.end());
}

bool Unframer::has_message() const {
    const std::optional<std::size_t> length = next_length();
    // A length above the limit never makes a message, however much follows it.
    return length && !broken() && stream_.size() - taken_ >= length_bytes + *length;
}

std::vector<std::uint8_t> Unframer::take_message() {
    const Bytes message = Bytes(stream_).subspan(taken_ + length_bytes, *next_length());
    taken_ += length_bytes + message.size();
    return {message.begin(), message.end()};
}

std::optional<std::size_t> Unframer::next_length() const {
    if (stream_.size() - taken_ < length_bytes) return std::nullopt;
    std::size_t length = 0;
    for (std::size_t n = 0; n < length_bytes; ++n) {
        length |= std::size_t{stream_[taken_ + n]} << (8 * n);
    }
    return length;
}

}  // namespace pellavint
