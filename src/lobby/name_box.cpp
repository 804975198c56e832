/*
 * Keeps the player's name in an editable box, and draws seat names in the same style. The text is
 * read from the settings on creation and written back when the room ends. In between, keys collect
 * in the world's typed_text, which the box shortens and copies into Text while it is selected and
 * the on-screen keyboard is hidden.
 */
#include "lobby/name_box.h"

#include "art/cell_sprites.h"
#include "art/control_sprites.h"
#include "art/fonts.h"
#include "core/colors.h"
#include "core/settings.h"
#include "platform/queries.h"
#include "platform/utf8.h"

namespace pellavint {
namespace {

constexpr Point text_offset{5, -5};
constexpr Point seat_tile_offset{-30, -7.5};

}  // namespace

void object_name_text_box::on_create() {
    sprite = &sprite_name_text_box;
    Text = settings(world()).read_string(name_setting, "Enter Name");
}

void object_name_text_box::on_mouse_over(Mouse event) {
    if (event == Mouse::left_held) {
        session_.show_game_keyboard = true;
        selected = true;
        Text.clear();
    }
    // Typing goes on from what the box shows: after a press that is the empty string, so old
    // keystrokes don't come back.
    if (event == Mouse::left_held || event == Mouse::left_release) world().typed_text = Text;
}

void object_name_text_box::on_key_press(Key key) {
    if (key == Key::backspace) return;  // it ends the program, which must store the name as it is
    cut_typed_text();
    if (selected && !session_.show_game_keyboard) Text = world().typed_text;
    // Cleared after the copy above, so the text as it stands at Enter is still taken.
    if (key == Key::enter) selected = false;
}

void object_name_text_box::cut_typed_text() {
    std::string& typed = world().typed_text;
    // The limit counts characters but resize takes bytes, hence the byte size of the cut prefix.
    typed.resize(first_characters(typed, name_max).size());
}

void object_name_text_box::on_draw(DrawList& draw) {
    Instance::on_draw(draw);
    TextStyle style = name_box_text(position);
    style.show_end = true;
    draw.text(Text, position + text_offset, style);
}

void object_name_text_box::on_room_end() {
    settings(world()).write_string(name_setting, Text);
}

void object_player_information::on_draw(DrawList& draw) {
    draw.sprite(sprite_single_24, 0, position + seat_tile_offset,
                {.tint = script_get_color(seat_.number)});
    draw.sprite(sprite_name_text_box, 0, position);
    draw.text(session_.name_of(seat_), position + text_offset, name_box_text(position));
}

std::string entered_name(const World& world) {
    const auto* box = first_instance<object_name_text_box>(world);
    return box ? box->Text : "";
}

TextStyle name_box_text(Point box_at) {
    return {font_text_box, black, Align::top_left,
            sprite_name_text_box.box.moved(box_at).grown(-3)};
}

}  // namespace pellavint
