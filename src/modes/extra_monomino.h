#pragma once

#include "core/game.h"
#include "pad/pad_state.h"

namespace pellavint {

// A further one-cell piece, with an id after the set's. It is a reduced pad piece: it has no
// home, no mini icon and nothing to turn, and the on-screen keyboard does not stop it.
class object_Place_SingleN : public Instance {
public:
    object_Place_SingleN(Game& game, PadState& pad, PieceId extra_piece)
        : unit_id(extra_piece), game_(game), pad_(pad) {}

    std::optional<Rect> hit_area() const override;

    static constexpr int rotation_view = 0;
    const PieceId unit_id;
    bool selected = false;  // carried

private:
    void on_mouse_over(Mouse event) override;
    void on_mouse_anywhere(Mouse event) override;
    void on_step() override;
    void on_draw(DrawList& draw) override;

    void drop();
    void let_go();

    Game& game_;
    PadState& pad_;
};

}  // namespace pellavint
