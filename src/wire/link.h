#pragma once

#include "platform/net/network.h"
#include "wire/send_buffers.h"

namespace pellavint {

// A machine's way to the host. The host's own messages take it too.
struct Link {
    // False if the connection is gone or the message cannot be written.
    bool send(const Message& message);

    SendBuffers buffers;
    Socket client;

    // On the host: the moves and skips that its server has taken and its own client has yet to
    // hear. While there are any, `turn` and the board are about to change.
    int turn_changes_under_way = 0;
};

}  // namespace pellavint
