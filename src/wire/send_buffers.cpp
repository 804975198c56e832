/*
 * Picks the shared buffer for a message by its id, and releases the buffers at the end. Ids in one
 * group write over each other's bytes, so a message must be sent before the next of its group is
 * written.
 */
#include "wire/send_buffers.h"

namespace pellavint {

ByteBuffer& SendBuffers::for_writing(MessageId id) {
    switch (id) {
        case COMMAND_ARRAY_CMD: return command_array_buffer_1;
        case TURN_DATA_CMD:
        case SKIP_TURN_CMD:
        case SELECTION_ONE_CMD:
        case SELECTION_TWO_CMD: return pell_turn_buffer_1;
        case REMOVE_UNIT_CMD: return remove_unit_buffer_1;
        case ADD_UNIT_CMD: return add_unit_buffer_1;
        case AUTO_STATUS_CMD:
        case MOVE_UNIT_CMD: return position_buffer_1;
        case SEAT_NAME_CMD:
        case NAME_TABLE_CMD: return player_name_buffer;
        case BOARD_OPTION_CMD:
        case TURN_TIME_CMD:
        case NEW_GAME_CMD:
        case LAUNCH_CMD:
        case LAUNCH_RTS_CMD: return player_buffer;
        default: return buff;
    }
}

// A relayed grid or selection takes another buffer than for_writing gives; SELECTION_ONE_CMD
// borrows the one of MOVE_UNIT_CMD. Other ids share the buffer of this machine's own messages.
ByteBuffer& SendBuffers::for_relaying(MessageId id) {
    switch (id) {
        case COMMAND_ARRAY_CMD: return command_array_buffer_2;
        case SELECTION_ONE_CMD: return position_buffer_1;
        case SELECTION_TWO_CMD: return position_buffer_2;
        default: return for_writing(id);
    }
}

void script_end_connection(SendBuffers& buffers) {
    // The list is written out by hand, so a buffer added to the struct must be added here too.
    for (ByteBuffer* buffer :
         {&buffers.remove_unit_buffer_1, &buffers.add_unit_buffer_1, &buffers.position_buffer_1,
          &buffers.position_buffer_2, &buffers.position_buffer_3, &buffers.position_buffer_4,
          &buffers.pell_turn_buffer_1, &buffers.command_array_buffer_1,
          &buffers.command_array_buffer_2, &buffers.player_name_buffer, &buffers.player_buffer,
          &buffers.buff}) {
        buffer->release();
    }
}

}  // namespace pellavint
