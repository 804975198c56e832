/*
 * Encodes into the buffer for the message's id and sends only if that worked.
 */
#include "wire/link.h"

#include "wire/codec.h"

namespace pellavint {

bool Link::send(const Message& message) {
    ByteBuffer& buffer = buffers.for_writing(id_of(message));
    return encode(message, buffer) && client.send(buffer.bytes());
}

}  // namespace pellavint
