#pragma once

#include <memory>

#include "app/machine_state.h"
#include "platform/world.h"

namespace pellavint {

// One copy of the game, whole but for its window. It starts in the main menu.
class Machine {
public:
    explicit Machine(PlatformOptions options, std::uint16_t port = default_port);

    void run_frame(std::span<const InputEvent> input);
    bool ended() const { return run_->world.status() == World::Status::ended; }

    // A restart replaces both, so hold on to neither beyond a frame.
    World& world() { return run_->world; }
    MachineState& state() { return run_->state; }

private:
    // From a start to the next restart.
    struct Run {
        Run(Platform& platform, std::uint16_t port);

        MachineState state;
        World world;  // its instances refer to the state, so it must be destroyed first
    };

    Platform platform_;
    std::uint16_t port_;
    std::unique_ptr<Run> run_;
};

}  // namespace pellavint
