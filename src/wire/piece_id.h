#pragma once

#include <array>
#include <cstddef>

namespace pellavint {

// The numbers travel in TURN_DATA_CMD. A name that begins with a digit takes an underscore.
// clang-format off
enum class PieceId : int {
    Lnub, LZ, boxNub, Inub, _5M, _5Angle, _5C, Plus, T5, _5L, Z5, I5,
    I4, I3, I2, _4L, _3L, Box, T4, Z4, Single,
};
// clang-format on

inline constexpr int piece_count = 21;

// The extra monominoes take the ids after the set's.
inline constexpr PieceId first_extra_piece{piece_count};
inline constexpr PieceId last_extra_piece{32};

constexpr bool in_the_set(PieceId piece) {
    return piece >= PieceId::Lnub && piece <= PieceId::Single;
}

constexpr std::size_t index_of(PieceId piece) {
    return static_cast<std::size_t>(piece);
}

inline constexpr auto all_pieces = [] {
    std::array<PieceId, piece_count> pieces{};
    for (int id = 0; id < piece_count; ++id) pieces[id] = PieceId{id};
    return pieces;
}();

}  // namespace pellavint
