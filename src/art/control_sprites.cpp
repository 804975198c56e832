/*
 * Draws the buttons, arrows, list rows, check box, text fields and panels from plain shapes. A
 * painter receives the picture, the sprite's box and a frame number, and the frame picks the look:
 * plain or lit, ticked or not, which arrow. Several painters use fixed coordinates instead of the
 * box, so a change to a sprite's box at the bottom may need new numbers in its painter.
 */
#include "art/control_sprites.h"

#include "art/palette.h"

namespace pellavint {
namespace {

constexpr double button_corner = 6;
constexpr double field_corner = 4;

// The colours are template arguments because a painter is handed nothing but picture, box and
// frame. Each colour pair thus becomes a painter of its own.
template <Color Plain, Color Lit>
void paint_button(Picture& picture, Rect box, int frame) {
    picture.fill(box, button_corner, frame == 0 ? Plain : Lit);
}

// The box is centred on the origin: a width of 124 runs from -62 to 62.
template <Color Plain, Color Lit>
constexpr Sprite button(Size size) {
    return {Rect::around({}, size), 2, paint_button<Plain, Lit>};
}

// `way` is 1 for right or clockwise, and -1 for their mirror images.
void paint_pointer(Picture& picture, double way) {
    // Multiplying each x by `way` mirrors the triangle: its tip is at x = 7 for 1 and at x = -7
    // for -1.
    picture.triangle({-5 * way, -7.5}, {7 * way, 0}, {-5 * way, 7.5}, white);
}

void paint_turning_arrow(Picture& picture, double way) {
    // Both sweeps cover 270 degrees, 90 to 360 or the mirrored -180 to 90. The top of the arc is
    // at y = 1 - 7.5 = -6.5, the height of the head's tip.
    picture.arc({0, 1}, 7.5, way > 0 ? 90 : -180, way > 0 ? 360 : 90, 2, white);
    picture.triangle({0, -11}, {6 * way, -6.5}, {0, -2}, white);
}

// The named frames begin at 4, so frames 0 to 3 draw nothing.
void paint_arrow(Picture& picture, Rect, int frame) {
    if (frame == arrow_right) paint_pointer(picture, 1);
    if (frame == arrow_left) paint_pointer(picture, -1);
    if (frame == arrow_rotate_up) paint_turning_arrow(picture, 1);
    if (frame == arrow_rotate_down) paint_turning_arrow(picture, -1);
}

void paint_list_box(Picture& picture, Rect box, int frame) {
    // Indexed by ListBoxFrame, so the order must follow that enum.
    constexpr Color faces[] = {white, Color::rgb(0xDDE1EE), palette::mist, palette::highlight,
                               palette::highlight};
    picture.fill({box.x, box.y, box.width, box.height - 1}, 3, faces[frame]);
    // Only the closed box, lit or not, carries the drop-down arrow; rows end here.
    if (frame != list_box_closed && frame != list_box_lit) return;
    const Point tip{box.right() - 11, box.y + 14};
    picture.triangle(tip, tip + Point{-5, -7}, tip + Point{5, -7}, palette::slate);
}

void paint_check_box(Picture& picture, Rect box, int frame) {
    picture.fill(box, field_corner, frame == 0 ? white : palette::accent);
    if (frame == 0) return;
    // The two strokes of the tick meet at (7.5, 12.5), placed for a box of 18 by 18 at the origin.
    picture.line({4.5, 9.5}, {7.5, 12.5}, 2.2, white);
    picture.line({7.5, 12.5}, {13.5, 5.5}, 2.2, white);
}

void paint_field(Picture& picture, Rect box, int) {
    picture.fill(box, field_corner, white);
    picture.outline(box, field_corner, 1, palette::muted, 0.7);
}

void paint_selection(Picture& picture, Rect box, int) {
    picture.outline(box, field_corner, 1.2, white);
}

void paint_panel(Picture& picture, Rect box, int) {
    picture.fill(box, button_corner, black);
}

void paint_chat_box(Picture& picture, Rect box, int frame) {
    paint_panel(picture, box, frame);
    // The strip covers y from 77 to 95, which leaves 5 below it in a box 100 high, and 6 free on
    // either side.
    picture.fill({6, 77, box.width - 12, 18}, field_corner, Color::rgb(0x3A3F4C));
}

}  // namespace

const Sprite sprite_button_host = button<palette::accent, palette::accent_lit>({124, 32});
const Sprite sprite_button_launch = button<palette::accent, palette::accent_lit>({220, 52});
const Sprite sprite_button_launch_rts = button<palette::mist, palette::paper>({130, 32});
const Sprite sprite_button_match = button<palette::slate, palette::slate_lit>({57, 36});
const Sprite sprite_button_arrow = button<palette::slate, palette::slate_lit>({42, 36});

// The last frame's number plus one gives the count, 7 + 1 = 8, with the four empty frames
// included.
const Sprite sprite_arrows{Rect::around({}, {24, 24}), arrow_rotate_down + 1, paint_arrow};
const Sprite sprite_list_box{{0, 0, 150, 21}, list_box_row_lit + 1, paint_list_box};
const Sprite sprite_check_box{{0, 0, 18, 18}, 2, paint_check_box};
// The origin lies 8 below the top edge, so the box runs from y = -8 to 14.
const Sprite sprite_name_text_box{{0, -8, 300, 22}, 1, paint_field};
const Sprite sprite_pad_selection{{0, 0, 24, 24}, 1, paint_selection};

const Sprite sprite_score_box{{0, 0, 172, 92}, 2, paint_panel};
const Sprite sprite_score_box2{{0, 0, 176, 100}, 2, paint_panel};
const Sprite sprite_client_chat_box{{0, 0, 318, 100}, 2, paint_chat_box};

}  // namespace pellavint
