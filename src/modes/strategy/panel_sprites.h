#pragma once

#include "modes/strategy/build_kinds.h"
#include "platform/draw/sprite.h"

// The art of the strategy mode's panel. All have their origin at the top left.

namespace pellavint {

// The status bar.
extern const Sprite sprite_waypoint_icon;
extern const Sprite sprite_power_shutdown_icon;
extern const Sprite sprite_repair_icon;
extern const Sprite sprite_sell_icon;
extern const Sprite sprite_return_menu_icon;
const Sprite& status_icon(StatusButton button);

enum MeterFrame {
    meter_queue = 0,
    meter_money = 2,
    meter_power_high = 5,
    meter_power_low = 7,
    meter_power_fair = 8,
};
extern const Sprite sprite_meter;

// The cells of the build pad. An icon2 shows what the player can afford, an icon3 what not.
// The factory's and the repair bay's icon3 are veils, to be drawn over a plain icon.
extern const Sprite sprite_power2_tile;  // frame 1 is the one that cannot be afforded
extern const Sprite sprite_factory_icon2, sprite_factory_bw, sprite_factory_icon3;
extern const Sprite sprite_comm_center_icon2, sprite_comm_center_icon3;
extern const Sprite sprite_turret_icon2, sprite_turret_icon3;
extern const Sprite sprite_light_jet_icon2;
extern const Sprite sprite_heavy_tank_icon2, sprite_heavy_tank_icon3;
extern const Sprite sprite_repair_bay_icon2, sprite_repair_bay_icon, sprite_repair_bay_icon3;
extern const Sprite sprite_wall_icon2, sprite_wall_icon3;
extern const Sprite sprite_progress_bar;
extern const Sprite sprite_ready_icon2;
extern const Sprite sprite_panel_highlight;

}  // namespace pellavint
