/*
 * Draws a button's face with its label, and turns a left release on a match button into on_click.
 */
#include "core/button.h"

#include "core/rooms.h"

namespace pellavint {

object_button_parent::object_button_parent(const Sprite& face, std::string label, Font font,
                                           Color color)
    : Name(std::move(label)), label_style_{font, color, Align::centre} {
    // Only the address is kept, so the face must outlive the button, as the global sprites do.
    sprite = &face;
}

void object_button_parent::on_draw(DrawList& draw) {
    draw.sprite(*sprite, frame, screen_fixed(*this));
    if (!Name.empty()) draw.text(Name, screen_fixed(*this), label_style_);
}

void MatchButton::on_mouse_over(Mouse event) {
    if (event == Mouse::left_release && !game.session.show_game_keyboard) on_click();
}

}  // namespace pellavint
