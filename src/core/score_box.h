#pragma once

#include "core/game.h"
#include "platform/instance.h"

// The panel of seats. It is also what makes the turn timer run, so a room holds exactly one.

namespace pellavint {

class object_score_box : public Instance {
public:
    explicit object_score_box(Game& game) : game_(game) {}

private:
    void on_step() override;
    void on_draw(DrawList& draw) override;

    Game& game_;
};

// The panel's older form, which counts the turn's frames as it draws.
class object_box_score_old : public Instance {
public:
    explicit object_box_score_old(Game& game) : game_(game) {}

private:
    void on_draw(DrawList& draw) override;

    Game& game_;
};

}  // namespace pellavint
