/*
 * Paints the keyboard's pictures in code. The keys come from the same table that finds the clicked
 * key, so what is seen and what can be pressed agree; the labels are not part of these pictures.
 */
#include "lobby/keyboard_sprites.h"

#include "art/palette.h"
#include "lobby/key_layouts.h"

namespace pellavint {
namespace {

// In cells, and the space bar's width. A wider key in the layouts would need a higher number, or
// it would have no lit frame.
constexpr int widest_key = 8;

void paint_key(Picture& picture, Rect box, Color color) {
    picture.fill(box.grown(-2.5), 6, color);
}

// Only a hint of where the keyboard will be: it must not look like something to press.
void paint_closed(Picture& picture, Rect box) {
    constexpr double strength = 0.16;
    const Rect glyph = Rect::around({box.centre().x, 130}, {44, 26});
    picture.outline(glyph, 4, 1.5, palette::muted, strength);
    for (int column = 0; column < 6; ++column) {
        for (int row = 0; row < 2; ++row) {
            // Six columns end at 5.5 + 30 + 3 = 38.5, which leaves 5.5 on the right of the 44 as
            // well.
            const Rect key{5.5 + 6 * column, 5.0 + 6 * row, 3, 3};
            picture.fill(key.moved(glyph.corner()), 0.5, palette::muted, strength);
        }
    }
    picture.fill(Rect{11, 18, 22, 3}.moved(glyph.corner()), 0.5, palette::muted, strength);
}

void paint_keyboard(Picture& picture, Rect box, int frame) {
    if (frame == keyboard_closed) return paint_closed(picture, box);
    picture.fill(box, 8, palette::mist);
    // Upper case needs no frame of its own, because its keys have the same boxes as lower case.
    const KeyLayout layout = frame == keyboard_signs ? KeyLayout::signs : KeyLayout::lower_case;
    for (const ScreenKey& key : screen_keyboard_VNX(layout)) paint_key(picture, key.box, white);
}

void paint_function_key(Picture& picture, Rect, int frame) {
    // Draws around the origin: a shaft from the tip to its mirror point, and two barbs. For shift
    // the shaft runs from (0, -6) to (0, 6) and the barbs end at (5, -1.2) and (-5, -1.2).
    const auto arrow = [&](Point tip, Point across) {
        picture.line(tip, tip * -1, 1.8, black);
        picture.line(tip, tip * 0.2 + across, 1.8, black);
        picture.line(tip, tip * 0.2 - across, 1.8, black);
    };
    if (frame == function_key_shift) arrow({0, -6}, {5, 0});
    if (frame == function_key_delete) arrow({-7, 0}, {0, 5});
}

void paint_lit_key(Picture& picture, Rect box, int cells) {
    paint_key(picture, {0, 0, cells * box.width, box.height}, palette::highlight);
}

}  // namespace

// The frame count is the last frame's number plus one, so keyboard_closed has to stay the highest.
const Sprite sprite_game_keyboard{keyboard_box, keyboard_closed + 1, paint_keyboard};
const Sprite sprite_function_keys_keyboard{Rect::around({}, {16, 16}), function_key_delete + 1,
                                           paint_function_key};
const Sprite sprite_lit_key{{0, 0, key_cell.width, key_cell.height}, widest_key + 1, paint_lit_key};

}  // namespace pellavint
