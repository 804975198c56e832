#pragma once

#include <chrono>

#include "platform/world.h"

namespace pellavint {

// Says when each frame is due. It goes by the clock alone, never by the display: a host must
// keep relaying while its window is hidden.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    explicit FrameClock(Clock::time_point start) : due_(start) {}

    // A late frame is made up for. After a real stall the lost frames are written off, so that
    // the game does not race to catch up.
    Clock::time_point next_frame(Clock::time_point now) {
        due_ += period;
        if (now - due_ > longest_catch_up) due_ = now;
        return due_;
    }

private:
    static constexpr auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / frame_rate;
    static constexpr std::chrono::milliseconds longest_catch_up{250};

    Clock::time_point due_;
};

}  // namespace pellavint
