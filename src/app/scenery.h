#pragma once

#include "platform/instance.h"

// What a room shows behind its controls. None of it does anything.

namespace pellavint {

class MenuScenery : public Instance {
    void on_draw(DrawList& draw) override;
};

class LobbyScenery : public Instance {
    void on_draw(DrawList& draw) override;
};

// Lights the pad's current slot.
class PadScenery : public Instance {
    void on_draw(DrawList& draw) override;
};

// The field's grid lines, and at its own position the panel's minimap and empty cells.
class StrategyScenery : public Instance {
    void on_draw(DrawList& draw) override;
};

}  // namespace pellavint
