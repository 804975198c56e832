#pragma once

#include "pad/pad_state.h"

namespace pellavint {

// The scroll anchor: stands at the pad's current slot, takes the pad's camera window along and
// marks that slot's mini icon.
class object_game_scroll2 : public Instance {
public:
    explicit object_game_scroll2(PadState& pad) : pad_(pad) {}

    // Only on arriving at a slot. The piece there then collides with it, and so becomes the one
    // that the rotate buttons turn, until the player touches another.
    std::optional<Rect> hit_area() const override;

    bool delay_draw = false;  // halfway through a scroll to the right

private:
    void on_create() override;
    void on_step() override;
    void on_draw(DrawList& draw) override;

    void arrive();

    PadState& pad_;
    bool just_arrived_ = false;
};

// The anchor's forerunner, which chases the pointer from side to side.
class object_game_scroll : public Instance {
private:
    void on_create() override;
    void on_mouse_over(Mouse event) override;
    void on_step() override { chase_pointer(); }

    void chase_pointer();
};

}  // namespace pellavint
