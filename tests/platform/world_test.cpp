/*
 * Pins down the order in which a world runs its events, and the rules for instances, rooms,
 * cameras and the pointer. Witness instances write a line for each event they get into the
 * fixture's list, and frame() clears that list, runs one frame and returns what was written.
 * Expected lists therefore cover a single frame and show both what happened and what did not. The
 * last tests check the screen's letterbox and the frame clock without a world.
 */
#include <gmock/gmock.h>

#include "platform/frame_clock.h"
#include "platform/queries.h"
#include "support/table.h"
#include "support/waiting.h"

namespace pellavint {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

using Events = std::vector<std::string>;

constexpr Sprite square{{0, 0, 10, 10}};
constexpr Sprite ball{{0, 0, 10, 10}, 1, nullptr, Mask::ellipse};

// Writes down what happens to it.
class Witness : public Instance {
public:
    Witness(Events& events, std::string name = "") : events_(events), name_(std::move(name)) {
        sprite = &square;
    }
    using Instance::collision_partner;

    // Both hooks run after the event is noted, so whatever they cause stands later in the list.
    std::function<void()> when_stepping;
    std::function<void()> when_receiving;

private:
    void note(const std::string& event) { events_.push_back(name_ + event); }
    void on_destroy() override { note("destroy"); }
    void on_network(const NetworkEvent&) override {
        note("network");
        if (when_receiving) when_receiving();
    }
    void on_alarm(int alarm) override { note("alarm " + std::to_string(alarm)); }
    void on_mouse_over(Mouse event) override {
        // Indexed by the value of Mouse, so the names have to stay in the order of that enum.
        constexpr const char* names[] = {"press",      "held",          "release",  "right press",
                                         "right held", "right release", "wheel up", "wheel down"};
        note(names[static_cast<int>(event)] + (" at " + std::to_string(int(world().pointer().x))));
    }
    void on_collision() override { note("collision"); }
    void on_step() override {
        note("step");
        if (when_stepping) when_stepping();
    }
    void on_draw(DrawList&) override { note("draw"); }
    void on_room_end() override { note("room end"); }
    void on_program_end() override { note("program end"); }

    // The fixture's list, not a copy. It is declared before the world there and so outlives the
    // witnesses.
    Events& events_;
    std::string name_;
};

class WorldTest : public testing::Test {
protected:
    WorldTest() { world.start(RoomId{0}); }

    Events frame(const std::vector<InputEvent>& input = {}) {
        events.clear();
        world.run_frame(input);
        return events;
    }

    Events events;
    Platform platform{{.broadcast_address = "127.255.255.255"}};
    World world{platform, [this](RoomId room) {
                    events.push_back("room " + std::to_string(static_cast<int>(room)));
                }};
};

TEST_F(WorldTest, AFrameRunsNetworkAlarmsInputCollisionsStepsAndDrawing) {
    const std::uint16_t port = free_port();
    const Socket listener = platform.network.listen_for_broadcasts(port);
    auto& witness = world.create<Witness>({}, events);
    witness.collision_partner = is_a<Instance>;
    world.create<Instance>({5, 5}).sprite = &square;
    witness.when_receiving = [&] {
        // Set in reverse, yet expected in order of their numbers. Network events come before
        // alarms, so an alarm of one frame set here rings in this same frame.
        witness.set_alarm(3, 1);
        witness.set_alarm(1, 1);
    };
    frame({ButtonChanged{Button::left, true, {2, 2}}});

    platform.network.broadcast(port, {});
    // The broadcast may take several frames to arrive. The witness steps and draws in each of
    // them, so the list is not empty when front() is read.
    ASSERT_TRUE(repeat_until([&] { return events.front() == "network"; }, [&] { frame(); }));
    EXPECT_THAT(events, ElementsAre("network", "alarm 1", "alarm 3", "held at 2", "collision",
                                    "step", "draw"));
}

TEST_F(WorldTest, AnAlarmRingsOnceAfterItsFrames) {
    world.create<Witness>({}, events).set_alarm(0, 2);
    EXPECT_THAT(frame(), Not(Contains("alarm 0")));
    EXPECT_THAT(frame(), Contains("alarm 0"));
    EXPECT_THAT(frame(), Not(Contains("alarm 0")));
}

TEST_F(WorldTest, NoInputWithinOneFrameIsLost) {
    world.create<Witness>({}, events);
    // Press and release fall into one frame, and the held event still comes between them. Each
    // event uses the pointer as it was at that moment: the wheel turns at 7, inside the square,
    // although the pointer ends the frame at 50. A wheel turn of -2 counts as two events.
    EXPECT_THAT(frame({ButtonChanged{Button::left, true, {1, 1}},
                       ButtonChanged{Button::left, false, {7, 1}}, WheelTurned{-2}, WheelTurned{1},
                       PointerMoved{{50, 50}}}),
                ElementsAre("press at 1", "held at 1", "release at 7", "wheel down at 7",
                            "wheel down at 7", "wheel up at 7", "step", "draw"));
}

TEST_F(WorldTest, DeeperInstancesAreDrawnFirstAndMotionComesAfterTheStep) {
    auto& top = world.create<Witness>({}, events, "top ");
    top.depth = -1;
    top.move_towards({0, -100}, 3);
    // The speed is set before the frame, but the position is still the old one during the step.
    top.when_stepping = [&] { EXPECT_EQ(top.position, Point{}); };
    world.create<Witness>({}, events, "low ");
    EXPECT_THAT(frame(), ElementsAre("top step", "low step", "low draw", "top draw"));
    EXPECT_NEAR(point_distance(top.position, {0, -3}), 0, 1e-9);
}

TEST_F(WorldTest, ADestroyedInstanceHearsNothingMoreAndItsHandleIsEmpty) {
    auto& first = world.create<Witness>({}, events, "first ");
    const Handle second(world.create<Witness>({}, events, "second "));
    first.when_stepping = [&] {
        second->destroy();
        EXPECT_FALSE(second);
        // Called from within its own event, so the object has to last until that event returns. No
        // draw may follow.
        first.destroy();
    };
    EXPECT_THAT(frame(), ElementsAre("first step", "second destroy", "first destroy"));
}

TEST_F(WorldTest, ARoomChangesAfterTheEventAndKeepsOnlyPersistentInstances) {
    auto& lasting = world.create<Witness>({}, events, "lasting ");
    lasting.persistent = true;
    const Handle bound(world.create<Witness>({20, 0}, events, "bound "));
    frame({ButtonChanged{Button::left, true, {50, 50}}});

    lasting.when_stepping = [&] { world.go_to_room(RoomId{7}); };
    // The bound witness still gets its step and its room end after the change was asked for. It
    // then goes without a destroy event.
    EXPECT_THAT(frame(), ElementsAre("lasting step", "bound step", "lasting room end",
                                     "bound room end", "room 7", "lasting draw"));
    EXPECT_FALSE(bound);
    EXPECT_THAT(frame({ButtonChanged{Button::left, false, {1, 1}}}),
                Not(Contains("lasting release at 1")))
        << "that click began in the other room";
}

TEST_F(WorldTest, ClosingTheWindowEndsTheRoomFirst) {
    world.create<Witness>({}, events);
    // Neither a step nor a draw comes in the frame that closes the window.
    EXPECT_THAT(frame({WindowClosed{}}), ElementsAre("room end", "program end"));
    EXPECT_EQ(world.status(), World::Status::ended);
    EXPECT_THAT(frame(), IsEmpty());
}

TEST_F(WorldTest, ThePointerGoesThroughTheTopmostVisibleCamera) {
    // This window shows its view at twice the size, so 40 and 20 into it become 20 and 10 in the
    // room: (120, 1010). The next camera's window lies over part of it and takes the pointer there
    // until it is hidden.
    world.cameras[1] = {true, {100, 1000, 200, 100}, {0, 600, 400, 200}};
    world.cameras[2] = {true, {0, 2000, 400, 50}, {0, 750, 400, 50}};
    const auto room_point = [&](Point on_screen) {
        frame({PointerMoved{on_screen}});
        return world.pointer();
    };
    EXPECT_EQ(room_point({40, 599}), (Point{40, 599}));
    EXPECT_EQ(room_point({40, 620}), (Point{120, 1010}));
    EXPECT_EQ(room_point({40, 760}), (Point{40, 2010}));
    // Outside every window the point comes back as it is.
    EXPECT_EQ(room_point({-5, 620}), (Point{-5, 620}));
    world.cameras[2].visible = false;
    EXPECT_EQ(room_point({40, 760}), (Point{120, 1080}));
}

TEST_F(WorldTest, ALineMeetsAnExactShapeOrItsBox) {
    world.create<Instance>({}).sprite = &ball;
    const auto meets = [&](Point from, Point to, bool precise) {
        return collision_line(world, is_a<Instance>, from, to, precise);
    };
    // This line cuts the corner of the box from (0, 1) to (1, 0). It passes about 6.4 from the
    // centre at (5, 5), while the ellipse's radius is 5.
    EXPECT_TRUE(meets({-1, 2}, {2, -1}, false));
    EXPECT_FALSE(meets({-1, 2}, {2, -1}, true));
    EXPECT_TRUE(meets({-20, 5}, {30, 5}, true));
    // The segment stops one short of the box, though its extension would cross it.
    EXPECT_FALSE(meets({-20, 5}, {-1, 5}, false));
}

TEST(Letterbox, KeepsTheProportionsAndCentresTheScreen) {
    // At scale 2 the screen is 1012 wide, which leaves 500 at each side: (520 - 500) / 2 = 10. In
    // the next case the scale is 0.5 and the bars are 100 high, above and below.
    EXPECT_EQ(Letterbox({2012, 1720}).to_screen({520, 40}), (Point{10, 20}));
    EXPECT_EQ(Letterbox({253, 630}).to_screen({5, 110}), (Point{10, 20}));
}

TEST(FrameClock, MakesUpForALateFrameButNotForAStall) {
    using namespace std::chrono_literals;
    const FrameClock::Clock::time_point start;
    FrameClock clock(start);
    // The first frame comes 100 ms in, yet the sixtieth is due one second after the start, so the
    // delay has been made up. Rounding is needed because a sixtieth of a second is no whole number
    // of milliseconds.
    auto due = clock.next_frame(start + 100ms);
    for (int frames = 1; frames < 60; ++frames) due = clock.next_frame(due);
    EXPECT_EQ(std::chrono::round<std::chrono::milliseconds>(due - start), 1s);
    // Four seconds behind, the clock starts afresh from now instead of running 240 frames in a
    // rush.
    EXPECT_EQ(clock.next_frame(start + 5s), start + 5s);
}

}  // namespace
}  // namespace pellavint
