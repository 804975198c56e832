#pragma once

#include "core/game.h"
#include "pad/pad_state.h"

namespace pellavint {

// One of the local seat's pieces, from its slot in the pad to its drop on the board.
class object_Place : public Instance {
public:
    object_Place(Game& game, PadState& pad, PieceId piece);

    // Steps through the views, forward if positive, and wraps at both ends.
    void turn(int steps);

    std::optional<Rect> hit_area() const override;

    const PieceId unit_id;
    const int rotation_max;
    int rotation_view = 0;
    bool selected = false;  // carried
    bool clicked = false;   // the button has been held over it while the pick-up lock was taken
    bool on_board = false;  // it has been over the board since it left home

private:
    void on_create() override;
    void on_destroy() override;
    void on_mouse_over(Mouse event) override;
    void on_mouse_anywhere(Mouse event) override;
    void on_collision() override { touch(); }
    void on_step() override;
    void on_draw(DrawList& draw) override;

    void touch() { pad_.last_unit = Handle(*this); }
    void pick_up();
    void drop();
    void let_go();
    void go_home();
    void leave_hand_beyond_board();
    void swipe(Point moved);
    bool enlarged() const;
    Point shown_scale() const;

    Game& game_;
    PadState& pad_;
    Point home_;
    Point dest_;  // where the pointer was at the last step
};

// A small picture of a piece that is still in the pad.
class object_mini : public Instance {
public:
    object_mini(const Game& game, PieceId shown) : piece(shown), game_(game) {}

    // The position that centres it in its slot of the icon row.
    static Point place_of(PieceId piece);

    const PieceId piece;

private:
    void on_draw(DrawList& draw) override;

    const Game& game_;
};

// Takes a piece out of the pad, if it is still there.
void remove_from_pad(World& world, PieceId piece);

}  // namespace pellavint
