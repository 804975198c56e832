/*
 * Drives the instances of a room through each frame, and changes rooms or ends the program between
 * events. Handlers only leave a request in next_room_ or next_status_; settle carries it out after
 * the event and then removes dead instances. Until then a dead instance stays in the vector and is
 * skipped, so pointers to it hold during an event. start has to come before the first frame, as it
 * builds the first room.
 */
#include "platform/world.h"

#include <algorithm>
#include <utility>

namespace pellavint {

World::World(Platform& platform, RoomBuilder build_room)
    : platform_(platform), build_room_(std::move(build_room)) {}

void World::start(RoomId first_room) {
    begin_room(first_room);
    settle();
}

void World::run_frame(std::span<const InputEvent> input) {
    // Cleared at the start and not in draw, so that what handlers add earlier in the frame is
    // kept.
    draw_list_.commands.clear();
    for (const NetworkEvent& event : platform_.network.receive()) {
        raise([&](Instance& instance) { instance.on_network(event); });
    }
    run_alarms();
    run_input(input);
    run_collisions();
    raise([](Instance& instance) { instance.on_step(); });
    // Motion follows the step, so a speed set in on_step already counts in this frame.
    for_each([](Instance& instance) {
        if (instance.speed != 0) instance.position = instance.position + instance.velocity();
    });
    draw();
    platform_.network.flush();
}

void World::adopt(const std::shared_ptr<Instance>& instance, Point position) {
    // on_create may use the world and the position, so both are set first. Being in the vector
    // already, the instance also precedes any that its on_create makes.
    instance->world_ = this;
    instance->position = position;
    instances_.push_back(instance);
    instance->on_create();
}

// Ending the program wins over a change of room, which is then not carried out.
void World::settle() {
    // A room may lead straight on to another.
    while (next_room_ && next_status_ == Status::running) {
        // The request is cleared before the room is built, so that one made by the builder
        // survives for the next turn of the loop.
        const RoomId room = *std::exchange(next_room_, std::nullopt);
        end_room();
        begin_room(room);
    }
    if (next_status_ != status_) {
        // The room ends first, so that its controls store their settings.
        for_each([](Instance& instance) { instance.on_room_end(); });
        // These go through for_each because raise would call settle again from within settle, with
        // the status still unchanged.
        for_each([](Instance& instance) { instance.on_program_end(); });
        status_ = next_status_;
    }
    std::erase_if(instances_, [](const auto& instance) { return !instance->alive(); });
}

void World::end_room() {
    for_each([](Instance& instance) { instance.on_room_end(); });
    // Persistent instances go on into the next room, ahead of its own in the order of creation.
    std::erase_if(instances_, [](const auto& instance) { return !instance->persistent; });
}

void World::begin_room(RoomId room) {
    room_ = room;
    room_size = {screen.width, screen.height};
    cameras = {CameraWindow{.visible = true}};
    // A click belongs to the room in which it began: its release must not press whatever
    // stands at that place in the next one.
    buttons_ = {};
    build_room_(room);
}

// All alarms count down before any runs, so one that a handler sets waits its full time.
void World::run_alarms() {
    for_each([](Instance& instance) {
        for (Instance::Alarm& alarm : instance.alarms_) {
            // An alarm set to 3 counts 2, 1, 0 and is due in the third frame. One at 0 is idle,
            // and its due flag from the frame before is cleared here.
            alarm.due = alarm.frames_left > 0 && --alarm.frames_left == 0;
        }
    });
    raise([](Instance& instance) {
        // A handler may end its own instance, and its remaining alarms then stay silent.
        for (int n = 0; n < Instance::alarm_count && instance.alive(); ++n) {
            if (instance.alarms_[n].due) instance.on_alarm(n);
        }
    });
}

void World::run_collisions() {
    raise([this](Instance& instance) {
        const auto area = instance.collision_partner ? instance.hit_area() : std::nullopt;
        if (!area) return;
        bool met = false;
        for_each([&](const Instance& other) {
            const std::optional<Rect> other_area = other.hit_area();
            met = met || (&other != &instance && other_area && other_area->overlaps(*area) &&
                          instance.collision_partner(other));
        });
        // Called after the search, so an instance hears of a collision once a frame, however many
        // partners it overlaps.
        if (met) instance.on_collision();
    });
}

void World::draw() {
    if (status_ != Status::running) return;
    std::vector<Instance*> deepest_first;
    for_each([&](Instance& instance) { deepest_first.push_back(&instance); });
    // The lowest depth ends up on top, and instances of equal depth are drawn in the order of
    // their creation.
    std::ranges::stable_sort(deepest_first, std::greater(), &Instance::depth);
    for (Instance* instance : deepest_first) {
        // An earlier on_draw may have ended or hidden this instance since the list was made.
        if (instance->alive() && instance->visible) instance->on_draw(draw_list_);
    }
    // Copied after the handlers, so that a camera moved in on_draw counts at once.
    draw_list_.cameras = cameras;
    settle();
}

}  // namespace pellavint
