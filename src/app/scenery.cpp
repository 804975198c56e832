/*
 * Draws the parts of the rooms that take no input here: panels, labels, slots, grid lines and the
 * ground of the minimap. The pad's slot and the minimap's outline are worked out from the cameras
 * at each draw, so they follow scrolling and zooming. Within a method, what is drawn first lies
 * underneath, so the order of the calls matters.
 */
#include "app/scenery.h"

#include "art/fonts.h"
#include "art/palette.h"
#include "core/rooms.h"
#include "modes/strategy/strategy_state.h"
#include "pad/pad_layout.h"

namespace pellavint {
namespace {

constexpr Rect host_panel{0, 90, screen.width, 562};

void paint_slot(Picture& picture, Rect box, int) {
    picture.fill(box.grown(-2), 8, palette::night);
}

constexpr Sprite sprite_current_slot{{0, 0, slot_size, slot_size}, 1, paint_slot};
constexpr Sprite sprite_empty_cell{{0, 0, buildCellSize, buildCellSize}, 1, paint_slot};

void draw_grid_lines(DrawList& draw, Size room, double thickness) {
    constexpr int spacing = 64;
    constexpr Color line = Color::rgb(0x283046);
    // The far edge gets no line: in a room 1280 wide the last one is at 1216.
    for (int x = 0; x < room.width; x += spacing) {
        draw.rectangle({1.0 * x, 0, thickness, room.height}, line);
    }
    for (int y = 0; y < room.height; y += spacing) {
        draw.rectangle({0, 1.0 * y, room.width, thickness}, line);
    }
}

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
    // Adding the view's corner cancels the camera's offset, so the slot stays put on the screen
    // while the pad scrolls.
    const Point view = world().cameras[pad_camera].view.corner();
    draw.sprite(sprite_current_slot, 0, view + Point{slot_on_screen_x, 0});
}

void StrategyScenery::on_draw(DrawList& draw) {
    const Size room = world().room_size;
    const CameraWindow& field = world().cameras[main_camera];
    // View width over port width is the size of one screen pixel in room units, so the lines stay
    // one pixel thick at any zoom.
    draw_grid_lines(draw, room, field.view.width / field.port.width);

    // The width alone sets the scale for both directions. In a room 1280 wide, a view 512 wide
    // covers 0.4 of the minimap's width.
    const double shrink = minimapwidth / room.width;
    const auto on_minimap = [&](Rect box) {
        return box.scaled({shrink, shrink}).moved(position + Point{4, 20});
    };
    draw.rectangle(on_minimap({0, 0, room.width, room.height}), palette::night);
    draw.rectangle(on_minimap(field.view), palette::slate);

    for_each_pad_cell(position + build_pad_offset,
                      [&](int, int, Point at) { draw.sprite(sprite_empty_cell, 0, at); });
}

}  // namespace pellavint
