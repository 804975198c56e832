/*
 * Paints the panel's pictures from plain shapes, each as a sprite made of a box, a number of
 * frames and a painter. The painters of buttons and icons are templates, so that one function
 * serves a whole family and each sprite names its own form. Veil, progress bar, ready mark and
 * highlight are separate sprites that the panel lays over the icons. status_icon finds the picture
 * for a button.
 */
#include "modes/strategy/panel_sprites.h"

#include "art/palette.h"
#include "core/colors.h"
#include "modes/strategy/strategy_state.h"
#include "modes/strategy/unit_sprites.h"

namespace pellavint {
namespace {

constexpr Rect status_box{0, 0, status_button_size, status_button_size};
constexpr Rect cell_box{0, 0, buildCellSize, buildCellSize};
constexpr double corner = 6;

// The status bar is drawn at half its brightness, so this starts from white.
template <StatusButton Shown>
void paint_status(Picture& picture, Rect box, int) {
    picture.fill(box.grown(-1.5), corner, white);
    const Point centre = box.centre();
    const auto line = [&](Point from, Point to) {
        picture.line(centre + from, centre + to, 3, black);
    };
    if (Shown == StatusButton::way_point) {
        line({-6, -10}, {-6, 10});
        picture.triangle(centre + Point{-6, -11}, centre + Point{10, -5}, centre + Point{-6, 1},
                         black);
    } else if (Shown == StatusButton::power_down) {
        // The arc covers 280 degrees, from 130 past 360 to 50, and leaves a gap of 80.
        picture.arc(centre, 9, 130, 410, 3, black);
        line({0, -11}, {0, -1});
    } else if (Shown == StatusButton::repair) {
        paint_emblem(picture, UnitKind::repair_bay, centre, 1, black);
    } else if (Shown == StatusButton::sell) {
        picture.arc(centre + Point{0, -4}, 4, 20, 270, 2.5, black);
        picture.arc(centre + Point{0, 4}, 4, -160, 90, 2.5, black);
        picture.line(centre + Point{0, -12}, centre + Point{0, 12}, 1.5, black);
    } else {
        // An arrow to the left: a shaft and two head strokes, all from the same tip.
        for (const Point end : {Point{10, 0}, Point{-2, -8}, Point{-2, 8}}) line({-10, 0}, end);
    }
}

void paint_meter(Picture& picture, Rect box, int frame) {
    // meter_queue and the frame numbers between the named ones stay white.
    Color color = white;
    if (frame == meter_money || frame == meter_power_fair) color = morvane_yellow;
    if (frame == meter_power_high) color = morvane_green;
    if (frame == meter_power_low) color = morvane_red;
    picture.fill(box, 0.5, color);
}

// Frame 1 of a lit icon is its dull form.
template <UnitKind Shown, bool Lit>
void paint_icon(Picture& picture, Rect box, int frame) {
    // With Lit false the icon is dull at any frame; with Lit true only frame 0 is bright.
    const bool lit = Lit && frame == 0;
    picture.fill(box.grown(-2), corner, lit ? palette::accent : palette::slate);
    paint_emblem(picture, Shown, box.centre(), 1.6, lit ? white : palette::muted);
}

// The second frame serves the power plant, whose two looks draw_icon takes from one sprite.
template <UnitKind Shown>
constexpr Sprite lit_icon{cell_box, 2, paint_icon<Shown, true>};
template <UnitKind Shown>
constexpr Sprite dull_icon{cell_box, 1, paint_icon<Shown, false>};

void paint_veil(Picture& picture, Rect box, int) {
    // Covers the same inset plate as paint_icon, so the margin around the plate doesn't darken.
    picture.fill(box.grown(-2), corner, black, 0.2);
}

void paint_highlight(Picture& picture, Rect box, int) {
    picture.fill(box.grown(-2), corner, white, 0.22);
}

void paint_bar(Picture& picture, Rect box, int) {
    // Square corners, as draw_progress squeezes the width and would distort round ones.
    picture.fill(box, 0, white);
}

void paint_ready(Picture& picture, Rect box, int) {
    picture.fill(box.grown(-2), corner, morvane_green);
    // The tick's points are fixed and not taken from box, so they fit only a cell of 64 that
    // starts at (0, 0).
    picture.line({19, 33}, {28, 42}, 5, palette::night);
    picture.line({28, 42}, {45, 23}, 5, palette::night);
}

}  // namespace

const Sprite sprite_waypoint_icon{status_box, 1, paint_status<StatusButton::way_point>};
const Sprite sprite_power_shutdown_icon{status_box, 1, paint_status<StatusButton::power_down>};
const Sprite sprite_repair_icon{status_box, 1, paint_status<StatusButton::repair>};
const Sprite sprite_sell_icon{status_box, 1, paint_status<StatusButton::sell>};
const Sprite sprite_return_menu_icon{status_box, 1, paint_status<StatusButton::menu>};

const Sprite& status_icon(StatusButton button) {
    // The list must keep the order of StatusButton's values, counted from 1, so that button 1
    // takes entry 0. For a value of 0 the index would wrap round to a huge number and at() would
    // throw.
    constexpr std::array icons{&sprite_waypoint_icon, &sprite_power_shutdown_icon,
                               &sprite_repair_icon, &sprite_sell_icon, &sprite_return_menu_icon};
    return *icons.at(static_cast<std::size_t>(button) - 1);
}

// Frame numbers run up to meter_power_fair, so the count is one more: 8 + 1 = 9.
const Sprite sprite_meter{{0, 0, 3, 3}, meter_power_fair + 1, paint_meter};

const Sprite sprite_power2_tile = lit_icon<UnitKind::power>;
const Sprite sprite_factory_icon2 = lit_icon<UnitKind::factory>;
const Sprite sprite_factory_bw = dull_icon<UnitKind::factory>;
const Sprite sprite_factory_icon3{cell_box, 1, paint_veil};
const Sprite sprite_comm_center_icon2 = lit_icon<UnitKind::commtower>;
const Sprite sprite_comm_center_icon3 = dull_icon<UnitKind::commtower>;
const Sprite sprite_turret_icon2 = lit_icon<UnitKind::turret>;
const Sprite sprite_turret_icon3 = dull_icon<UnitKind::turret>;
// The light jet has no dull sprite; the panel shows this one whether or not the player can pay.
const Sprite sprite_light_jet_icon2 = lit_icon<UnitKind::light_jet>;
const Sprite sprite_heavy_tank_icon2 = lit_icon<UnitKind::mamoth_tank>;
const Sprite sprite_heavy_tank_icon3 = dull_icon<UnitKind::mamoth_tank>;
const Sprite sprite_repair_bay_icon2 = lit_icon<UnitKind::repair_bay>;
const Sprite sprite_repair_bay_icon = dull_icon<UnitKind::repair_bay>;
const Sprite sprite_repair_bay_icon3{cell_box, 1, paint_veil};
const Sprite sprite_wall_icon2 = lit_icon<UnitKind::wall>;
const Sprite sprite_wall_icon3 = dull_icon<UnitKind::wall>;
const Sprite sprite_progress_bar{cell_box, 1, paint_bar};
const Sprite sprite_ready_icon2{cell_box, 1, paint_ready};
const Sprite sprite_panel_highlight{cell_box, 1, paint_highlight};

}  // namespace pellavint
