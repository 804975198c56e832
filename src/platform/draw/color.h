#pragma once

#include <compare>
#include <cstdint>

namespace pellavint {

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    // As designers write it: 0xRRGGBB.
    static constexpr Color rgb(std::uint32_t hex) {
        return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                static_cast<std::uint8_t>(hex)};
    }

    // A colour integer has red in its low byte and blue in its high byte.
    static constexpr Color from_integer(std::uint32_t value) {
        const Color swapped = rgb(value);
        return {swapped.blue, swapped.green, swapped.red};
    }

    // All three run from 0 to 255; a hue of 255 is a full turn.
    static constexpr Color hsv(int hue, int saturation, int value) {
        const auto channel = [=](int sextants_ahead) {
            double sextant = sextants_ahead + hue * 6.0 / 255;
            if (sextant >= 6) sextant -= 6;
            const double ramp = sextant < 2 ? sextant : 4 - sextant;
            const double drop = ramp < 0 ? 0 : ramp > 1 ? 1 : ramp;
            const auto halves = static_cast<int>(2 * value * (1 - drop * saturation / 255));
            return static_cast<std::uint8_t>((halves + 1) / 2);
        };
        return {channel(5), channel(3), channel(1)};
    }

    // NOLINTNEXTLINE(modernize-use-nullptr): Clang 14 misreads the defaulted comparison
    friend constexpr auto operator<=>(Color, Color) = default;
};

inline constexpr Color white = Color::rgb(0xFFFFFF);
inline constexpr Color black = Color::rgb(0x000000);

}  // namespace pellavint
