#pragma once

#include <array>
#include <cstddef>

namespace pellavint {

inline constexpr int seat_count = 4;
inline constexpr int most_connections = 32;

// Every connection has a number from 1 up. Only the first four play; the others watch.
struct Seat {
    int number = 1;

    constexpr bool plays() const { return number >= 1 && number <= seat_count; }
    constexpr Seat next() const { return {number % seat_count + 1}; }

    friend constexpr bool operator==(Seat, Seat) = default;
};

inline constexpr std::array<Seat, seat_count> all_seats{{{1}, {2}, {3}, {4}}};

// One value for each seat that plays.
template <class T>
struct PerSeat {
    constexpr T& operator[](Seat seat) { return values[index_of(seat)]; }
    constexpr const T& operator[](Seat seat) const { return values[index_of(seat)]; }

    friend constexpr bool operator==(const PerSeat&, const PerSeat&) = default;

    std::array<T, seat_count> values{};

private:
    static constexpr std::size_t index_of(Seat seat) {
        return static_cast<std::size_t>(seat.number) - 1;
    }
};

}  // namespace pellavint
