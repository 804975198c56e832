#include "app/machine.h"

#include "app/room_builder.h"
#include "core/rooms.h"

namespace pellavint {

Machine::Run::Run(Platform& platform, std::uint16_t port)
    : world(platform, [this](RoomId room) { build_room(room, world, state); }) {
    state.lobby.listen_port = port;
    world.start(room_main_menu);
}

Machine::Machine(PlatformOptions options, std::uint16_t port)
    : platform_(std::move(options)), port_(port), run_(std::make_unique<Run>(platform_, port)) {}

void Machine::run_frame(std::span<const InputEvent> input) {
    run_->world.run_frame(input);
    if (run_->world.status() != World::Status::restarting) return;
    run_.reset();  // the old sockets close before the new ones open
    run_ = std::make_unique<Run>(platform_, port_);
    run_->world.run_frame({});  // so that this frame has a picture too
}

}  // namespace pellavint
