#pragma once

#include "core/button.h"
#include "pad/pad_state.h"

namespace pellavint {

class ArrowButton : public MatchButton {
protected:
    ArrowButton(Game& shared, PadState& pad_state, ArrowFrame arrow)
        : MatchButton(shared, "", sprite_button_arrow), pad(pad_state), arrow_(arrow) {}

    void scroll(int slots);
    void turn_last_unit(int steps);

    PadState& pad;

private:
    void on_draw(DrawList& draw) override;

    ArrowFrame arrow_;
};

class object_scroll_left : public ArrowButton {
public:
    object_scroll_left(Game& shared, PadState& state) : ArrowButton(shared, state, arrow_left) {}

private:
    void on_create() override { pad.scroll_pieces = false; }
    void on_click() override { scroll(-1); }
};

// Goes two slots on, and one back in the next frame. That is why it stops at the end of the
// pad, while the left button wraps around.
class object_scroll_right : public ArrowButton {
public:
    object_scroll_right(Game& shared, PadState& state) : ArrowButton(shared, state, arrow_right) {}

private:
    void on_create() override { pad.scroll_pieces = false; }
    void on_click() override;
    void on_alarm(int alarm) override;

    void hide_marker(bool hidden);
};

class object_rotate_up : public ArrowButton {
public:
    object_rotate_up(Game& shared, PadState& state) : ArrowButton(shared, state, arrow_rotate_up) {}

private:
    void on_click() override { turn_last_unit(1); }
};

class object_rotate_down : public ArrowButton {
public:
    object_rotate_down(Game& shared, PadState& state)
        : ArrowButton(shared, state, arrow_rotate_down) {}

private:
    void on_click() override { turn_last_unit(-1); }
};

// The check box for turning a carried piece by moving the pointer.
class object_swipe_rotation : public Instance {
public:
    explicit object_swipe_rotation(PadState& pad) : pad_(pad) {}

private:
    void on_create() override;
    void on_mouse_over(Mouse event) override;
    void on_draw(DrawList& draw) override;
    void on_room_end() override;

    PadState& pad_;
};

// A ticked or empty box with its label beside it.
void draw_check_box(DrawList& draw, Point at, int frame, std::string_view label);

}  // namespace pellavint
