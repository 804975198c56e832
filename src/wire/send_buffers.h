#pragma once

#include "platform/byte_buffer.h"
#include "wire/messages.h"

namespace pellavint {

// The buffers that messages are written into, made once and used again and again. Every writer
// sends what it wrote within the same event, so they never get in each other's way.
struct SendBuffers {
    static constexpr std::size_t for_numbers = 32;
    static constexpr std::size_t for_a_line = 256;
    static constexpr std::size_t for_grids = 3200;
    static constexpr std::size_t for_names = 16384;

    ByteBuffer& for_writing(MessageId id);
    ByteBuffer& for_relaying(MessageId id);

    ByteBuffer command_array_buffer_1 = ByteBuffer::growing(for_grids);
    ByteBuffer command_array_buffer_2 = ByteBuffer::growing(for_grids);
    ByteBuffer pell_turn_buffer_1 = ByteBuffer::growing(for_grids);
    ByteBuffer remove_unit_buffer_1 = ByteBuffer::fixed(for_numbers);
    ByteBuffer add_unit_buffer_1 = ByteBuffer::fixed(for_numbers);
    ByteBuffer position_buffer_1 = ByteBuffer::fixed(for_numbers);
    ByteBuffer position_buffer_2 = ByteBuffer::fixed(for_numbers);
    ByteBuffer position_buffer_3 = ByteBuffer::fixed(for_numbers);
    ByteBuffer position_buffer_4 = ByteBuffer::fixed(for_numbers);
    ByteBuffer player_name_buffer = ByteBuffer::fixed(for_names);
    ByteBuffer player_buffer = ByteBuffer::fixed(for_numbers);
    ByteBuffer buff = ByteBuffer::growing(for_a_line);  // for every message without its own
};

// Releases the buffers at the program's end. Asking again does no harm.
void script_end_connection(SendBuffers& buffers);

}  // namespace pellavint
