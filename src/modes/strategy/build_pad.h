#pragma once

#include <optional>

#include "modes/strategy/strategy_state.h"
#include "platform/instance.h"

namespace pellavint {

// A press or a release of a button, and where in the room it happened.
struct Click {
    Mouse event;
    Point at;
};

// Whether the buildings that a kind depends on are standing.
bool prerequisites_stand(const Economy& economy, BuildKind kind);

// One frame's work of the build pad and the status bar. Whatever is refused changes nothing.
class BuildPadFrame {
public:
    // Buildings and tools are created where `owner` stands.
    BuildPadFrame(StrategyState& strategy, const Instance& owner, std::optional<Click> click)
        : strategy_(strategy), owner_(owner), click_(click) {}

    // A press on the tab strip.
    void script_change_pad();
    // A release that selects and buys a building. Anything else goes on to the vehicle lines.
    void script_building_select();
    // Orders and cancellations on the vehicle cells, and then the status bar.
    void script_vehicle_building();
    void script_status_select();
    // Counts down, places a finished building on a release, and delivers vehicles.
    void script_units_pad();

private:
    bool is(Mouse event) const { return click_ && click_->event == event; }
    std::optional<int> cell_clicked(double Point::*axis, Point origin, double size,
                                    std::size_t count) const;
    std::optional<int> button_clicked(Point origin, double size, std::size_t count) const;
    std::optional<BuildKind> kind_clicked() const;

    bool pay_for(BuildKind kind);
    bool start(VehicleLine& line, BuildKind kind);
    void order(VehicleLine& line);
    bool deliver(VehicleLine& line);

    StrategyState& strategy_;
    const Instance& owner_;
    std::optional<Click> click_;
};

}  // namespace pellavint
