/*
 * Passes mouse events and frames on to the build pad and the panel. Wheel turns zoom the main
 * camera at once, while clicks wait in a queue until a step takes the oldest. Steps change the
 * shared state that drawing shows, and drawing in turn places the hit areas for later clicks.
 */
#include "modes/strategy/interface.h"

#include "core/rooms.h"
#include "modes/strategy/panel.h"
#include "modes/strategy/zoom.h"

namespace pellavint {

void object_strategy_interface::on_create() {
    // Odd seats are team 1 and even seats team 2.
    strategy.set_team = (game_.session.my_client_id.number - 1) % team_count + 1;
    script_setup_interface(strategy, game_.match);
}

void object_strategy_interface::on_mouse_anywhere(Mouse event) {
    if (event == Mouse::wheel_up || event == Mouse::wheel_down) {
        script_game_zoom(world().cameras[main_camera].view, world().room_size,
                         event == Mouse::wheel_up ? ZoomIn : ZoomOut);
    }
    if (event == Mouse::left_press || event == Mouse::left_release || event == Mouse::right_press) {
        // The pointer is read now, as it may have moved by the time a step serves the click.
        clicks_.push_back({event, world().pointer()});
    }
}

void object_strategy_interface::on_step() {
    std::optional<Click> click;
    if (!clicks_.empty()) {
        click = clicks_.front();
        clicks_.pop_front();
    }
    // The pad runs without a click too, since script_units_pad also counts down.
    BuildPadFrame pad(strategy, *this, click);
    pad.script_change_pad();
    pad.script_building_select();
    pad.script_units_pad();
}

void object_strategy_interface::on_draw(DrawList& draw) {
    script_draw_interface(draw, strategy, world().cameras);
    draw_panel_highlight(draw, strategy, world().pointer());
}

}  // namespace pellavint
