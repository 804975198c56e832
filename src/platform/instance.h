#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "platform/draw/draw_list.h"
#include "platform/input.h"
#include "platform/net/network_event.h"

namespace pellavint {

class Instance;
class World;

// Picks the instances that a query is about.
using Kind = std::function<bool(const Instance&)>;

// The Kind of a class and all that derives from it.
template <class T>
bool is_a(const Instance& instance) {
    return dynamic_cast<const T*>(&instance) != nullptr;
}

// Anything that stands in a room. World::create makes it, and the world calls its handlers.
// A constructor only stores its arguments: the world is there from on_create on.
class Instance : public std::enable_shared_from_this<Instance> {
public:
    static constexpr int alarm_count = 12;

    Instance() = default;
    Instance(const Instance&) = delete;
    Instance& operator=(const Instance&) = delete;
    virtual ~Instance() = default;

    World& world() const { return *world_; }

    // Runs on_destroy. From then on no event, query or handle reaches the instance, but its
    // memory lasts until the present event is over, so a handler may destroy its own instance.
    void destroy();
    bool alive() const { return alive_; }

    // on_alarm runs at the start of the frame that many frames on: 1 is the next one.
    void set_alarm(int alarm, int frames) { alarms_.at(alarm) = {frames, false}; }

    // In the room. By default the sprite's box, scaled but not turned.
    virtual std::optional<Rect> hit_area() const;
    bool covers(Point point) const;
    bool under_pointer() const;

    Point velocity() const { return step_along(direction, speed); }
    void set_velocity(Point velocity);
    void move_towards(Point target, double at_speed);

    Point position;
    double speed = 0;  // per frame, along `direction`; the move comes after the step
    double direction = 0;
    int depth = 0;            // smaller is drawn on top
    bool visible = true;      // if not, it is neither drawn nor ever under the pointer
    bool persistent = false;  // outlives its room
    const Sprite* sprite = nullptr;
    int frame = 0;
    Point scale{1, 1};
    double angle = 0;

protected:
    virtual void on_create() {}
    virtual void on_destroy() {}  // not when its room ends
    virtual void on_network(const NetworkEvent&) {}
    virtual void on_alarm(int /*alarm*/) {}
    virtual void on_mouse_over(Mouse) {}
    virtual void on_mouse_anywhere(Mouse) {}
    virtual void on_key_press(Key) {}
    virtual void on_key_release(Key) {}
    virtual void on_collision() {}
    virtual void on_step() {}
    virtual void on_draw(DrawList& draw);  // by default its sprite
    virtual void on_room_end() {}
    virtual void on_program_end() {}

    // on_collision runs in every frame in which an instance of this kind overlaps this one.
    Kind collision_partner;

private:
    friend class World;

    struct Alarm {
        int frames_left = 0;
        bool due = false;
    };

    World* world_ = nullptr;
    bool alive_ = true;
    std::array<Alarm, alarm_count> alarms_{};
};

// Names an instance, and goes empty when that is destroyed or its room ends.
template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(T& instance) : instance_(instance.weak_from_this()) {}

    T* get() const {
        const std::shared_ptr<Instance> held = instance_.lock();
        return held && held->alive() ? static_cast<T*>(held.get()) : nullptr;
    }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    std::weak_ptr<Instance> instance_;
};

}  // namespace pellavint
