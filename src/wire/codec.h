#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/byte_buffer.h"
#include "wire/messages.h"

namespace pellavint {

// Writes from the start of the buffer. False if the message does not fit it, or a number does
// not fit its field.
bool encode(const Message& message, ByteBuffer& buffer);

struct Decoded {
    int id = 0;
    std::optional<Message> message;  // none if it is broken, or nobody handles its id
    bool broken = false;             // short, or with a value that cannot be
};

// Reads and checks the whole message, so that its handler may trust every index and code in it.
// `SizeOf` is the highest cell index of the reader's board.
Decoded decode(Bytes bytes, int SizeOf);

// The discovery broadcast has no id: it is the host's name alone.
bool encode_announcement(std::string_view name, ByteBuffer& buffer);
std::optional<std::string> decode_announcement(Bytes bytes);

}  // namespace pellavint
