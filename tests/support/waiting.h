#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace pellavint {

// Repeats a step until the condition holds. False if it never does: the patience is only there
// to end a test that has failed, and no test that passes depends on it.
inline bool repeat_until(const std::function<bool()>& condition,
                         const std::function<void()>& step) {
    using namespace std::chrono;
    constexpr int steps_without_rest = 1000;
    const auto deadline = steady_clock::now() + seconds(30);
    for (int steps = 0; !condition(); ++steps) {
        if (steady_clock::now() > deadline) return false;
        if (steps > steps_without_rest) std::this_thread::sleep_for(milliseconds(1));
        step();
    }
    return true;
}

}  // namespace pellavint
