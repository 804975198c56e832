/*
 * Turns received bytes into a checked Message. decode reads the id, then tries each type that
 * Message can hold; the one with that id reads its own `fields` in wire order through FieldReader,
 * and a `sound` overload checks what the field types alone cannot. Errors are remembered rather
 * than acted on at once, so the result is judged once, before the message is stored.
 */
#include <algorithm>
#include <limits>
#include <type_traits>
#include <utility>

#include "wire/codec.h"

namespace pellavint {
namespace {

// Reads fields by their type. Like the ByteReader under it, it remembers any error.
class FieldReader {
public:
    FieldReader(ByteReader& bytes, int SizeOf) : bytes_(bytes), side_(SizeOf + 1) {}

    // A grid does not say its size, so bytes left over after one mean that it has another.
    template <class M>
    bool read_message(M& message) {
        // The comma fold runs from left to right, which keeps the fields in wire order.
        std::apply([&](auto&... field) { (read(field), ...); }, M::fields(message));
        return ok_ && bytes_.ok() && (M::id != COMMAND_ARRAY_CMD || bytes_.at_end());
    }

    bool read_message(TurnData& move) {
        move.mover = {bytes_.read_s16()};
        read(move.auto_field);
        read(move.piece);
        // read() fills only the elements that are there, so both grids need their size first: a
        // SizeOf of 19 gives 20 * 20 = 400 cells each, and a mover outside 1 to 4 leaves seat_grid
        // empty.
        move.board.resize(side_ * side_);
        move.seat_grid.resize(move.mover.plays() ? side_ * side_ : 0);
        read(move.board);
        read(move.seat_grid);
        return ok_ && bytes_.ok() && bytes_.at_end();
    }

private:
    template <class Field>
    void read(Field& field) {
        if constexpr (std::is_same_v<Field, std::string>) {
            field = bytes_.read_string();
        } else if constexpr (std::is_same_v<Field, Seat>) {
            field = {read_within(1, most_connections)};
        } else if constexpr (std::is_unsigned_v<Field>) {
            // bool comes here too, with a maximum of 1, so that only 0 and 1 pass; a CellCode may
            // be 0 to 255.
            field = static_cast<Field>(read_within(0, std::numeric_limits<Field>::max()));
        } else if constexpr (std::is_scalar_v<Field>) {
            field = static_cast<Field>(bytes_.read_s16());
        } else {
            for (auto& element : field) read(element);
        }
    }

    int read_within(int least, int most) {
        const int value = bytes_.read_s16();
        ok_ = ok_ && value >= least && value <= most;
        return value;
    }

    ByteReader& bytes_;
    std::size_t side_;
    bool ok_ = true;
};

bool sound(const TurnData& move) {
    const auto board_code = [](CellCode code) {
        return code == open || code == off_board || is_covered(code);
    };
    // For seat 2 these are 0, 100, 2, 20 and 21. A mover that does not play has no cells to check.
    const auto seat_code = [seat = move.mover](CellCode code) {
        return code == open || code == off_board || code == covered_by(seat) ||
               code == buildable_mark(seat) || code == illegal_mark(seat);
    };
    return move.piece >= PieceId::Lnub && move.piece <= last_extra_piece &&
           std::ranges::all_of(move.board, board_code) &&
           std::ranges::all_of(move.seat_grid, seat_code);
}

bool sound(const SkipTurn& skip) {
    return skip.seat.plays();
}

bool sound(const CommandArray& commands) {
    return commands.sender.plays();
}

bool sound(const BoardOption& board) {
    return board.option >= 0 && board.option < board_option_count;
}

bool sound(const TurnTime& time) {
    return time.seconds >= 0;
}

// Catches the types without an overload of their own; those with a `team` are the unit messages.
template <class M>
bool sound(const M& message) {
    if constexpr (requires { message.team; }) {
        return is_unit_kind(message.kind) && is_team(message.team) && is_unit_id(message.unit_id);
    } else {
        return true;
    }
}

template <class M>
void decode_if(std::type_identity<M>, FieldReader& reader, Decoded& decoded) {
    if (decoded.id != M::id) return;
    M message;
    decoded.broken = !reader.read_message(message) || !sound(message);
    if (!decoded.broken) decoded.message = std::move(message);
}

template <class... M>
void decode_any(std::type_identity<std::variant<M...>>, FieldReader& reader, Decoded& decoded) {
    (decode_if(std::type_identity<M>(), reader, decoded), ...);
}

}  // namespace

Decoded decode(Bytes bytes, int SizeOf) {
    ByteReader byte_reader(bytes);
    Decoded decoded{.id = byte_reader.read_s16(), .broken = !byte_reader.ok()};
    FieldReader reader(byte_reader, SizeOf);
    // Without the test for KEY_CMD its KeyValues would be decoded. An id that matches no type also
    // ends with no message and `broken` false.
    if (decoded.broken || decoded.id == KEY_CMD) return decoded;
    decode_any(std::type_identity<Message>(), reader, decoded);
    return decoded;
}

std::optional<std::string> decode_announcement(Bytes bytes) {
    ByteReader reader(bytes);
    std::string name = reader.read_string();
    if (!reader.ok()) return std::nullopt;
    return name;
}

}  // namespace pellavint
