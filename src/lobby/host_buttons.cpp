#include "lobby/host_buttons.h"

#include "lobby/client.h"
#include "lobby/server.h"

namespace pellavint {

// An unseen button takes no clicks, so the handlers below only ever run on the host.
void LaunchButton::on_create() {
    visible = static_cast<bool>(lobby.server);
    set_alarm(0, 1);
}

void LaunchButton::on_alarm(int) {
    if (!lobby.server) destroy();
}

void object_btn_launch_game::on_mouse_over(Mouse event) {
    if (event != Mouse::left_release) return;
    session_.game_started = true;
    lobby.server->launch_match();
}

void object_btn_launch_rts::on_mouse_over(Mouse event) {
    if (event == Mouse::left_held) lobby.server->launch_rts();
}

void object_btn_new_game::on_create() {
    if (!lobby_.server) destroy();
}

void object_btn_new_game::on_click() {
    lobby_.server->end_match();
    lobby_.client->move_to_lobby_place_in_next_frame();
}

}  // namespace pellavint
