#pragma once

#include <array>
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include "wire/cell_code.h"
#include "wire/piece_id.h"
#include "wire/units.h"

// Every message of the protocol. On the wire it is its id and then what `fields` lists, in that
// order: numbers in 16 bits, strings with a closing zero byte. See docs/protocol.md.

namespace pellavint {

enum MessageId : int {
    KEY_CMD = 0,  // no number was ever given to it, and nobody handles it
    AUTO_STATUS_CMD = 1,
    UNIT_INFO_CMD = 4,  // reserved
    WELCOME_CMD = 8,
    LAUNCH_CMD = 9,
    ADD_UNIT_CMD = 12,
    REMOVE_UNIT_CMD = 13,
    MOVE_UNIT_CMD = 14,
    KEEP_ALIVE_CMD = 16,
    NAME_CMD = 17,
    CHAT_CMD = 18,
    MOVE_CMD = 19,  // reserved
    TURN_DATA_CMD = 20,
    COMMAND_ARRAY_CMD = 21,
    MATCH_ROOM_CMD = 22,
    LAUNCH_RTS_CMD = 23,
    SELECTION_ONE_CMD = 24,
    SELECTION_TWO_CMD = 25,
    NAME_TABLE_CMD = 26,
    SEAT_NAME_CMD = 27,
    SKIP_TURN_CMD = 28,
    NEW_GAME_CMD = 29,
    BOARD_OPTION_CMD = 30,
    GAME_TIMER_CMD = 31,
    TURN_TIME_CMD = 32,
};

constexpr bool changes_turn(int id) {
    return id == TURN_DATA_CMD || id == SKIP_TURN_CMD;
}

inline constexpr int board_option_count = 3;

// A message that is its id alone.
template <MessageId Id>
struct Signal {
    static constexpr MessageId id = Id;
    static auto fields(auto&) { return std::tie(); }
};

using KeepAlive = Signal<KEEP_ALIVE_CMD>;
using NewGame = Signal<NEW_GAME_CMD>;

// Gives the receiver its seat and sends it to a room.
template <MessageId Id>
struct Seating {
    static constexpr MessageId id = Id;
    Seat seat;
    static auto fields(auto& m) { return std::tie(m.seat); }
};

using Launch = Seating<LAUNCH_CMD>;
using LaunchRts = Seating<LAUNCH_RTS_CMD>;
using MatchRoom = Seating<MATCH_ROOM_CMD>;

struct Welcome {
    static constexpr MessageId id = WELCOME_CMD;
    Seat pre_launch_id;
    std::array<std::string, 10> names;  // slots 0 to 9 of the name table
    static auto fields(auto& m) { return std::tie(m.pre_launch_id, m.names); }
};

struct Greeting {
    static constexpr MessageId id = NAME_CMD;
    std::string name;
    static auto fields(auto& m) { return std::tie(m.name); }
};

struct SeatName {
    static constexpr MessageId id = SEAT_NAME_CMD;
    Seat sender;
    std::string name;
    static auto fields(auto& m) { return std::tie(m.sender, m.name); }
};

struct NameTable {
    static constexpr MessageId id = NAME_TABLE_CMD;
    PerSeat<std::string> names;
    static auto fields(auto& m) { return std::tie(m.names.values); }
};

// Its id and sender are unsigned, which makes no difference to the bytes of any valid one.
struct Chat {
    static constexpr MessageId id = CHAT_CMD;
    Seat sender;
    std::string group;
    std::string line;
    static auto fields(auto& m) { return std::tie(m.sender, m.group, m.line); }
};

struct BoardOption {
    static constexpr MessageId id = BOARD_OPTION_CMD;
    int option = 0;
    static auto fields(auto& m) { return std::tie(m.option); }
};

struct TurnTime {
    static constexpr MessageId id = TURN_TIME_CMD;
    int seconds = 0;  // 0 is no limit
    static auto fields(auto& m) { return std::tie(m.seconds); }
};

struct GameTimer {
    static constexpr MessageId id = GAME_TIMER_CMD;
    bool on = false;
    static auto fields(auto& m) { return std::tie(m.on); }
};

struct AutoStatus {
    static constexpr MessageId id = AUTO_STATUS_CMD;
    Seat sender;
    bool auto_on = false;
    static auto fields(auto& m) { return std::tie(m.sender, m.auto_on); }
};

// The grids are in grid order and do not say their size: the reader must know the board.
struct TurnData {
    static constexpr MessageId id = TURN_DATA_CMD;
    Seat mover;
    bool auto_field = false;  // the host has applied this move and needs no echo of it
    PieceId piece{};
    std::vector<CellCode> board;
    std::vector<CellCode> seat_grid;  // empty for a mover that does not play
    static auto fields(auto& m) {
        return std::tie(m.mover, m.auto_field, m.piece, m.board, m.seat_grid);
    }
};

struct SkipTurn {
    static constexpr MessageId id = SKIP_TURN_CMD;
    Seat seat;  // whose turn ends
    static auto fields(auto& m) { return std::tie(m.seat); }
};

struct KeyValues {
    static constexpr MessageId id = KEY_CMD;
    int first = 0;
    int second = 0;
    static auto fields(auto& m) { return std::tie(m.first, m.second); }
};

struct AddUnit {
    static constexpr MessageId id = ADD_UNIT_CMD;
    Seat sender;
    UnitKind kind{};
    int x = 0;
    int y = 0;
    int unit_id = 0;
    int move_x = 0;
    int move_y = 0;
    int team = 0;
    int unit_count_id = 0;
    static auto fields(auto& m) {
        return std::tie(m.sender, m.kind, m.x, m.y, m.unit_id, m.move_x, m.move_y, m.team,
                        m.unit_count_id);
    }
};

struct RemoveUnit {
    static constexpr MessageId id = REMOVE_UNIT_CMD;
    Seat sender;
    UnitKind kind{};
    int unit_id = 0;
    int x = 0;
    int y = 0;
    int team = 0;
    static auto fields(auto& m) { return std::tie(m.sender, m.kind, m.unit_id, m.x, m.y, m.team); }
};

struct MoveUnit {
    static constexpr MessageId id = MOVE_UNIT_CMD;
    Seat sender;
    UnitKind kind{};
    int unit_id = 0;
    int move_x = 0;
    int move_y = 0;
    int team = 0;
    int unit_count_id = 0;
    static auto fields(auto& m) {
        return std::tie(m.sender, m.kind, m.unit_id, m.move_x, m.move_y, m.team, m.unit_count_id);
    }
};

struct CommandArray {
    static constexpr MessageId id = COMMAND_ARRAY_CMD;
    Seat sender;
    // Exactly one grid, kept on the heap so that every other Message stays small.
    std::vector<CommandGrid> grid = std::vector<CommandGrid>(1);
    static auto fields(auto& m) { return std::tie(m.sender, m.grid); }
};

// One cell of a move in the capture mode.
template <MessageId Id>
struct Selection {
    static constexpr MessageId id = Id;
    Seat sender;
    int unit_id = 0;
    int x = 0;
    int y = 0;
    static auto fields(auto& m) { return std::tie(m.sender, m.unit_id, m.x, m.y); }
};

using SelectionOne = Selection<SELECTION_ONE_CMD>;  // the source
using SelectionTwo = Selection<SELECTION_TWO_CMD>;  // the destination

using Message = std::variant<KeepAlive, NewGame, Launch, LaunchRts, MatchRoom, Welcome, Greeting,
                             SeatName, NameTable, Chat, BoardOption, TurnTime, GameTimer,
                             AutoStatus, TurnData, SkipTurn, KeyValues, AddUnit, RemoveUnit,
                             MoveUnit, CommandArray, SelectionOne, SelectionTwo>;

inline MessageId id_of(const Message& message) {
    return std::visit([](const auto& held) { return held.id; }, message);
}

}  // namespace pellavint
