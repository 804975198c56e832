#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/instance.h"
#include "platform/platform.h"

namespace pellavint {

inline constexpr int frame_rate = 60;

// The game names its rooms.
enum class RoomId : int;

// The current room with its instances, and the frame that drives them:
// network events, alarms, input, collisions, steps, motion, drawing.
// An event reaches the instances in the order of their creation.
class World {
public:
    enum class Status { running, restarting, ended };

    // Fills a room that has just begun. It starts as large as the screen, seen through camera
    // window 0 alone.
    using RoomBuilder = std::function<void(RoomId)>;

    World(Platform& platform, RoomBuilder build_room);
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void start(RoomId first_room);
    void run_frame(std::span<const InputEvent> input);
    Status status() const { return status_; }

    // Each of these is carried out when the present event has reached every instance.
    void go_to_room(RoomId room) { next_room_ = room; }
    void end_program() { next_status_ = Status::ended; }
    void restart_program() { next_status_ = Status::restarting; }

    RoomId room() const { return room_; }
    Platform& platform() const { return platform_; }
    DrawList& draw_list() { return draw_list_; }

    // The new instance's on_create runs at once.
    template <class T, class... Arguments>
    T& create(Point position, Arguments&&... arguments) {
        const auto instance = std::make_shared<T>(std::forward<Arguments>(arguments)...);
        adopt(instance, position);
        return *instance;
    }

    // Visits the live instances of a class, but none that is created meanwhile.
    template <class T = Instance, class Visit>
    void for_each(Visit visit) const {
        // NOLINTNEXTLINE(modernize-loop-convert): a visit may grow the vector
        for (std::size_t n = 0, end = instances_.size(); n < end; ++n) {
            T* instance = dynamic_cast<T*>(instances_[n].get());
            if (instance && instance->alive()) visit(*instance);
        }
    }

    // In the room. During a mouse event, the place where that event happened.
    Point pointer() const { return room_position(cameras, pointer_on_screen_); }

    Size room_size;
    Cameras cameras;
    std::string typed_text;  // what the physical keyboard has typed

private:
    struct ButtonState {
        bool down = false;
        bool just_pressed = false;  // in this frame
    };

    // One event: to every instance, and then whatever its handlers asked for.
    template <class Handler>
    void raise(Handler handler) {
        if (status_ != Status::running) return;
        for_each(handler);
        settle();
    }

    void adopt(const std::shared_ptr<Instance>& instance, Point position);
    void settle();
    void end_room();
    void begin_room(RoomId room);
    void run_alarms();
    void run_collisions();
    void draw();

    // In world_input.cpp.
    void run_input(std::span<const InputEvent> input);
    void take(const InputEvent& event);
    void change_button(const ButtonChanged& change);
    void raise_mouse(Mouse event);
    ButtonState& state_of(Button button) { return buttons_[static_cast<std::size_t>(button)]; }

    Platform& platform_;
    RoomBuilder build_room_;
    std::vector<std::shared_ptr<Instance>> instances_;
    RoomId room_{};
    std::optional<RoomId> next_room_;
    Status status_ = Status::running;
    Status next_status_ = Status::running;
    Point pointer_on_screen_{-1, -1};
    std::array<ButtonState, 2> buttons_;
    DrawList draw_list_;
};

}  // namespace pellavint
