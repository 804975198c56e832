#pragma once

#include "core/board.h"
#include "platform/platform.h"
#include "wire/codec.h"

namespace pellavint {

// Writes the debug line for a message that is not acted on.
inline void log_ignored(const Platform& platform, const NetworkEvent& event,
                        std::string_view reason) {
    platform.log("Ignored a message from " + event.peer.address + ": " + std::string(reason));
}

// Decodes what a data event brought, and logs it if it is broken.
inline Decoded decode_event(const Platform& platform, const Board& board,
                            const NetworkEvent& event) {
    Decoded decoded = decode(event.data, board.SizeOf);
    if (decoded.broken) log_ignored(platform, event, "broken, id " + std::to_string(decoded.id));
    return decoded;
}

}  // namespace pellavint
