/*
 * Turns clicks on the on-screen keys into text for the name box or the chat box. NewString
 * collects the text, and deliver_text copies it over the target's own, at each drawing while the
 * keyboard is shown and once more at Enter. The session's show_game_keyboard decides whether
 * clicks count and whether the keys are drawn.
 */
#include "lobby/keyboard.h"

#include "art/fonts.h"
#include "core/rooms.h"
#include "lobby/client.h"
#include "lobby/keyboard_sprites.h"
#include "lobby/name_box.h"

namespace pellavint {
namespace {

constexpr int frames_until_emptied = 2;

std::string_view label_of(std::string_view key) {
    if (key == " ") return "Space";
    if (key == key_enter) return "Enter";
    return key;
}

}  // namespace

void object_game_keyboard::on_create() {
    sprite = &sprite_game_keyboard;
    session_.show_game_keyboard = false;
}

void object_game_keyboard::on_mouse_over(Mouse event) {
    if (event != Mouse::left_release || !session_.show_game_keyboard) return;
    // Gaps give no key. In the lower-case layout, a pointer 30 right of and 50 below the corner is
    // in the second row, past its gap of 24, and presses "a".
    if (const auto key = key_at(keyboard_VNX, world().pointer() - position)) press(key->text);
}

void object_game_keyboard::press(std::string_view key) {
    using enum KeyLayout;
    if (key == key_letters) {
        keyboard_VNX = lower_case;
    } else if (key == key_shift) {
        // Upper case lasts until shift is pressed again, not just for one letter.
        keyboard_VNX = keyboard_VNX == lower_case ? upper_case : lower_case;
    } else if (key == key_signs) {
        keyboard_VNX = signs;
    } else if (key == key_delete) {
        // Removes one char, so ":)" takes two presses. pop_back on an empty string would be
        // undefined.
        if (!NewString.empty()) NewString.pop_back();
    } else if (key == key_enter) {
        enter();
    } else if (key != key_idle) {
        NewString += key;
    }
}

void object_game_keyboard::enter() {
    deliver_text();  // a key may have been pressed since the last drawing
    // The client sends its Text in its next step, so the text has to be delivered before this is
    // set.
    if (!lobby_.main_menu_keyboard && lobby_.client) lobby_.client->NewMessage = true;
    session_.show_game_keyboard = false;
    set_alarm(0, frames_until_emptied);
}

void object_game_keyboard::deliver_text() const {
    if (lobby_.main_menu_keyboard) {
        world().for_each<object_name_text_box>([this](auto& box) { box.Text = NewString; });
    } else if (lobby_.client) {
        lobby_.client->Text = NewString;
    }
}

void object_game_keyboard::on_draw(DrawList& draw) {
    if (!session_.show_game_keyboard) return draw.sprite(*sprite, keyboard_closed, position);
    deliver_text();
    const bool signs = keyboard_VNX == KeyLayout::signs;
    draw.sprite(*sprite, signs ? keyboard_signs : keyboard_letters, screen_fixed(*this));
    for (const ScreenKey& key : screen_keyboard_VNX(keyboard_VNX)) draw_key(draw, key);
}

void object_game_keyboard::draw_key(DrawList& draw, const ScreenKey& key) const {
    const Rect box = key.box.moved(screen_fixed(*this));
    // The same test as for a click, so the lit key is the one that a release would press.
    if (key.box.contains(world().pointer() - position)) {
        // The frame number is the key's width in cells: 2 for a letter, 192 / 24 = 8 for the space
        // bar.
        draw.sprite(sprite_lit_key, static_cast<int>(box.width / key_cell.width), box.corner());
    }
    if (key.text == key_delete) {
        draw.sprite(sprite_function_keys_keyboard, function_key_delete, box.centre());
    } else if (key.text == key_shift || key.text == key_idle) {
        draw.sprite(sprite_function_keys_keyboard, function_key_shift, box.centre());
    } else {
        draw.text(label_of(key.text), box.centre(), {font_score, black, Align::centre});
    }
}

}  // namespace pellavint
