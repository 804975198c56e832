/*
 * Checks aiming and firing against values worked out by hand. The fixture puts one player into the
 * test room, and the tests fill that world with targets, walls and launchers at chosen places.
 * Instances and locks stay for the whole test, so earlier steps shape the results of later ones.
 */
#include "modes/strategy/targeting.h"

#include <gmock/gmock.h>

#include "modes/strategy/field_objects.h"
#include "modes/strategy/weapons.h"
#include "support/table.h"

namespace pellavint {
namespace {

constexpr Sprite block{Rect::around({}, {20, 20})};

class Targeting : public testing::Test {
protected:
    Targeting() { player.enter(room_of_the_test); }

    Target& target_at(Point position, Point velocity = {}) {
        auto& target = world.create<Target>(position);
        target.set_velocity(velocity);
        return target;
    }

    Table table;
    Player& player = table.add();
    World& world = player.world();
};

TEST(AngleDifference, LiesFromMinus180UpTo180) {
    // The result is a - b brought into the range: 350 - 10 = 340 becomes -20.
    constexpr double cases[][3] = {{350, 10, -20}, {10, 350, 20},  {0, 180, -180}, {180, 0, -180},
                                   {179, 0, 179},  {181, 0, -179}, {720, 0, 0},    {-30, 30, -60}};
    for (const auto& [a, b, expected] : cases) EXPECT_EQ(script_angle_diff(a, b), expected);
}

TEST_F(Targeting, AShotMeetsItsTargetAtTheEarliestTime) {
    constexpr Point untouched{-1, -1};
    struct Case {
        Point at, velocity;
        double shot_speed, heading;
        Point meeting;
    };
    // The shooter rests at the origin. In the second case 25t² = 100² + 9t² gives t = 25, hence y
    // = -75 and a heading of atan(75 / 100). In the fourth, shot and target could meet after 100 /
    // 12 or 100 / 4 frames, and the earlier time gives x = 33.33.
    const Case cases[] = {
        {{100, 0}, {}, 5, 0, {100, 0}},
        {{100, 0}, {0, -3}, 5, 36.87, {100, -75}},
        {{100, 0}, {4, 0}, 4, 0, {1000100, 0}},
        {{100, 0}, {-8, 0}, 4, 0, {33.33, 0}},
        {{100, 0}, {8, 0}, 4, no_solution, untouched},
        {{100, 0}, {0, 8}, 4, no_solution, untouched},
        {{100, 0}, {}, 0, no_solution, untouched},
        {{0, 0}, {}, 5, no_solution, untouched},
    };
    for (const Case& c : cases) {
        // Without a solution these values must survive the call.
        Intercept intercept{untouched.x, untouched.y};
        EXPECT_NEAR(script_linear_solution(target_at({}), target_at(c.at, c.velocity), c.shot_speed,
                                           intercept),
                    c.heading, 0.01);
        EXPECT_LT(point_distance({intercept.xi, intercept.yi}, c.meeting), 0.01);
    }
}

TEST_F(Targeting, TheNearestEnemyInSightIsFoundOrElseTheNearest) {
    const auto found = [&] {
        return script_find_enemy(world, {}, is_a<Target>, is_a<Instance>, false);
    };
    EXPECT_EQ(found(), nullptr);
    Target& far = target_at({0, 200});
    Target& near = target_at({100, 0});
    far.sprite = near.sprite = &block;
    EXPECT_EQ(found(), &near);
    // Each wall stands on the line to one target. With both targets hidden, sight no longer
    // decides and the nearer one wins again.
    world.create<Instance>({50, 0}).sprite = &block;
    EXPECT_EQ(found(), &far);
    world.create<Instance>({0, 50}).sprite = &block;
    EXPECT_EQ(found(), &near);
}

TEST_F(Targeting, AChoiceLocksAFreeTargetWithinReachOrElseAny) {
    auto& shooter = world.create<Instance>({});
    shooter.speed = 5;
    EXPECT_EQ(script_select_target_ang(shooter, is_a<Target>), nullptr);

    // Outruns a shot of speed 5, so it is passed over though it is the nearest.
    Target& fleeing = target_at({10, 0}, {9, 0});
    Target& aside = target_at({0, 100});
    Target& behind = target_at({-50, 0});
    Target& ahead = target_at({400, 10});
    EXPECT_EQ(script_select_target_ang(shooter, is_a<Target>), &ahead);
    EXPECT_EQ(script_select_target_dist(shooter, is_a<Target>), &behind);
    EXPECT_EQ(behind.locked_on.value().get(), &shooter);
    EXPECT_EQ(script_select_target_dist(shooter, is_a<Target>), &aside);
    EXPECT_FALSE(fleeing.locked_on);
    // The three reachable targets are locked by now, so the choice falls to any target. One call
    // need not hit the fleeing one, hence the fifty.
    for (int n = 0; n < 50; ++n) script_select_target_ang(shooter, is_a<Target>);
    EXPECT_TRUE(fleeing.locked_on);
}

TEST_F(Targeting, ASalvoSpreadsAlongTheLaunchersOwnHeading) {
    const auto& launcher = world.create<Instance>({100, 100});
    // Counts below 1 must launch nothing, or extra missiles would show in the salvo below.
    for (const int count : {0, -1}) script_launch_missile(launcher, {count, 90, 60, 8});
    script_cannon_effect(launcher, 2, {3, 90, 60, 8});
    std::vector<std::array<double, 3>> salvo;
    world.for_each<object_missile>([&](const object_missile& missile) {
        salvo.push_back({missile.position.x, missile.trigger_time, missile.trigger_duration});
        EXPECT_EQ(std::tuple(missile.team, missile.position.y, missile.direction, missile.speed,
                             missile.dirchange),
                  std::tuple(2, 100, 90, 8, -7));
    });
    // The missiles stand 20 apart along x, the launcher's heading, although they fly at 90.
    EXPECT_EQ(salvo, (decltype(salvo){{100, 46, 15}, {120, 34, 14}, {140, 22, 13}}));
}

TEST(TrailStrip, RunsThroughThePointsThatBothListsHave) {
    DrawList draw;
    script_text_path(draw, {{}, {1}}, 4);
    EXPECT_TRUE(draw.commands.empty());

    script_text_path(draw, {{10, 10, 99}, {10, 30}}, 4);
    // The first point gives two pairs of vertices, one as if heading right, (10, 8) and (10, 12),
    // and one for the true heading down to the next point. The 99 has no y and is dropped.
    const std::vector<Vertex> expected{{{10, 8}, {-0.5, 0}}, {{10, 12}, {-0.5, 1}},
                                       {{12, 10}, {0, 0}},   {{8, 10}, {0, 1}},
                                       {{12, 30}, {0, 0}},   {{8, 30}, {0, 1}}};
    const auto alike = [](const Vertex& a, const Vertex& b) {
        return point_distance(a.position, b.position) < 1e-9 && a.texture == b.texture;
    };
    EXPECT_TRUE(
        std::ranges::equal(std::get<StripDraw>(draw.commands.at(0)).vertices, expected, alike));
}

}  // namespace
}  // namespace pellavint
