#pragma once

#include <deque>

#include "core/game.h"
#include "modes/strategy/build_pad.h"

namespace pellavint {

// Runs the strategy room: the build pad, the panel, and the wheel that zooms the field.
class object_strategy_interface : public Instance {
public:
    object_strategy_interface(Game& game, std::size_t panel_camera)
        : strategy{.ThisRoomView = panel_camera}, game_(game) {}

    StrategyState strategy;

private:
    void on_create() override;
    void on_mouse_anywhere(Mouse event) override;
    void on_step() override;
    void on_draw(DrawList& draw) override;

    Game& game_;

    // The pad serves one in each frame: a release would otherwise hide its own press from the
    // status bar when both fall into the same frame.
    std::deque<Click> clicks_;
};

}  // namespace pellavint
