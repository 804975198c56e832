/*
 * Keeps a copy of the picture behind and lays a panel, the text and a button over it. take() folds
 * input into two flags: the button's light, which the next picture() shows, and the dismissal,
 * which is never taken back.
 */
#include "platform/message_box.h"

#include "platform/overloaded.h"

namespace pellavint {
namespace {

constexpr Rect panel = Rect::around(screen.centre(), {340, 130});
constexpr Rect button = Rect::around(screen.centre() + Point{0, 30}, {110, 34});
constexpr Point text_centre = screen.centre() - Point{0, 25};
constexpr Font font{Weight::medium, 14};

void paint_panel(Picture& picture, Rect box, int) {
    picture.fill(box, 0, black, 0.6);
    picture.fill(panel, 10, white);
}

void paint_button(Picture& picture, Rect box, int lit) {
    picture.fill(box, 6, Color::rgb(lit ? 0x648AFF : 0x3A68FF));
}

constexpr Sprite sprite_panel{screen, 1, paint_panel};
constexpr Sprite sprite_button{button, 2, paint_button};

}  // namespace

void ModalMessage::take(const InputEvent& event) {
    const Overloaded handlers{
        [this](const PointerMoved& move) { button_lit_ = button.contains(move.to); },
        [this](const ButtonChanged& click) {
            // The release decides, not the press, wherever the press was. The |= keeps a dismissal
            // when a later release misses the button.
            dismissed_ |= !click.down && button.contains(click.at);
        },
        [this](const KeyChanged& change) { dismissed_ |= change.down && change.key == Key::enter; },
        [](const auto&) {},
    };
    std::visit(handlers, event);
}

DrawList ModalMessage::picture() const {
    DrawList draw = behind_;
    // The commands behind are kept, but a fresh camera takes the place of the first one and shows
    // them again below the message, with the same backdrop.
    draw.cameras = {CameraWindow{.visible = true, .backdrop = behind_.cameras[0].backdrop}};
    draw.sprite(sprite_panel, 0, {});
    draw.text(text_, text_centre, {font, black, Align::centre, panel});
    draw.sprite(sprite_button, button_lit_ ? 1 : 0, {});
    draw.text("OK", button.centre(), {font, white, Align::centre});
    return draw;
}

}  // namespace pellavint
