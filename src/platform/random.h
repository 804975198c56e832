#pragma once

#include <cstdint>
#include <random>

namespace pellavint {

class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}

    // One of 0 to count - 1, each as likely as the others. The count is at least 1.
    int below(int count) { return std::uniform_int_distribution(0, count - 1)(engine_); }

private:
    std::mt19937 engine_;
};

}  // namespace pellavint
