#pragma once

#include "modes/strategy/strategy_state.h"
#include "platform/draw/draw_list.h"

namespace pellavint {

// Draws the side panel from the corner of its camera window. Each drawing also moves the hit
// areas of the build pad and the status bar there, and pays both sides their income.
void script_draw_interface(DrawList& draw, StrategyState& strategy, const Cameras& cameras);

// Lights up the button or the usable cell under the pointer, over the panel as last drawn.
void draw_panel_highlight(DrawList& draw, const StrategyState& strategy, Point pointer);

}  // namespace pellavint
