#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// 16-bit fields are little-endian and strings end in a zero byte. Errors are sticky, so a codec
// works straight through and asks ok() once at the end.

namespace pellavint {

using Bytes = std::span<const std::uint8_t>;

class ByteBuffer {
public:
    static ByteBuffer fixed(std::size_t size) { return {size, size}; }
    static ByteBuffer growing(std::size_t size) { return {size, SIZE_MAX}; }

    // Empties the buffer and forgets its error.
    void rewind();
    // Frees the storage; every later write fails.
    void release() { *this = fixed(0); }

    // A value outside the field's range is an error, and so is a zero byte within a string.
    void write_s16(int value);
    void write_u16(int value);
    void write_string(std::string_view text);

    bool ok() const { return ok_; }
    Bytes bytes() const { return bytes_; }

private:
    ByteBuffer(std::size_t size, std::size_t limit);
    bool admits(std::size_t count, bool valid);

    std::vector<std::uint8_t> bytes_;
    std::size_t limit_;
    bool ok_ = true;
};

// After an error every read gives 0 or "".
class ByteReader {
public:
    explicit ByteReader(Bytes bytes) : rest_(bytes) {}

    int read_s16();
    int read_u16();
    std::string read_string();

    bool ok() const { return ok_; }
    bool at_end() const { return rest_.empty(); }

private:
    Bytes take(std::size_t count);

    Bytes rest_;
    bool ok_ = true;
};

}  // namespace pellavint
