/*
 * Writes a message's id and then its `fields`, in order, into a buffer the caller lends. The
 * buffer keeps track of whether everything fitted, so the result is asked for once, after the last
 * write.
 */
#include <type_traits>

#include "wire/codec.h"

namespace pellavint {
namespace {

template <class Field>
void write(ByteBuffer& buffer, const Field& field) {
    if constexpr (std::is_same_v<Field, std::string>) {
        buffer.write_string(field);
    } else if constexpr (std::is_same_v<Field, Seat>) {
        buffer.write_s16(field.number);
    } else if constexpr (std::is_scalar_v<Field>) {
        buffer.write_s16(static_cast<int>(field));
    } else {
        // No count is written first, so the reader must already know how many elements to expect.
        for (const auto& element : field) write(buffer, element);
    }
}

}  // namespace

bool encode(const Message& message, ByteBuffer& buffer) {
    buffer.rewind();
    write(buffer, id_of(message));
    const auto write_all = [&](const auto&... field) { (write(buffer, field), ...); };
    std::visit([&](const auto& held) { std::apply(write_all, held.fields(held)); }, message);
    return buffer.ok();
}

bool encode_announcement(std::string_view name, ByteBuffer& buffer) {
    buffer.rewind();
    buffer.write_string(name);
    return buffer.ok();
}

}  // namespace pellavint
