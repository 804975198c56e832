#include "app/scenery.h"

#include "art/fonts.h"
#include "art/palette.h"
#include "core/rooms.h"
#include "pad/pad_layout.h"

namespace pellavint {
namespace {

constexpr Rect host_panel{0, 90, screen.width, 562};

void paint_slot(Picture& picture, Rect box, int) {
    picture.fill(box.grown(-2), 8, palette::night);
}

constexpr Sprite sprite_current_slot{{0, 0, slot_size, slot_size}, 1, paint_slot};

}  // namespace

void MenuScenery::on_draw(DrawList& draw) {
    draw.rectangle(host_panel, palette::paper);
    draw.text("Name", {10, 68}, {font_label, palette::muted, Align::middle_left});
    draw.text("Games on your network appear here. Backspace quits.",
              {host_panel.centre().x, host_panel.bottom() - 18},
              {font_small, palette::muted_on_paper, Align::centre});
}

void LobbyScenery::on_draw(DrawList& draw) {
    draw.text("Lobby", {32, 44}, {font_heading, white, Align::middle_left});
}

void PadScenery::on_draw(DrawList& draw) {
    const Point view = world().cameras[pad_camera].view.corner();
    draw.sprite(sprite_current_slot, 0, view + Point{slot_on_screen_x, 0});
}

}  // namespace pellavint
