#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/ini_file.h"
#include "platform/log.h"
#include "platform/net/network.h"
#include "platform/random.h"

namespace pellavint {

// All that tells the real program's surroundings from a test's.
struct PlatformOptions {
    std::filesystem::path data_folder;
    Log log = log_to_standard_error;
    std::function<void(const std::string&)> message_box;  // returns once it has been read
    std::uint32_t seed = std::random_device()();
    std::optional<std::string> broadcast_address;  // in place of every local network's
};

// The world outside one machine's game. It outlasts a restart.
class Platform {
public:
    explicit Platform(PlatformOptions options)
        : network(options.broadcast_address), random(options.seed), options_(std::move(options)) {}

    void log(std::string_view line) const { options_.log(line); }
    void show_message(const std::string& text) const { options_.message_box(text); }
    IniFile ini_file(std::string_view name) const {
        return {options_.data_folder / name, options_.log};
    }

    Network network;
    Random random;

private:
    PlatformOptions options_;
};

}  // namespace pellavint
