/*
 * Runs a machine's connection to the host and its chat box. Creation connects, sends the player's
 * name and sets two alarms, one that repeats the keep-alive and one that sends the name again
 * under a seat number once the host has given one. Typed text arrives in Text and goes out when
 * NewMessage is set. Chat from the host waits in the lobby's message_recieve until the next step
 * moves it into the history.
 */
#include "lobby/client.h"

#include "art/control_sprites.h"
#include "core/rooms.h"
#include "lobby/main_menu.h"
#include "platform/utf8.h"

namespace pellavint {
namespace {

constexpr int frames_between_keep_alives = 120;
constexpr int frames_until_seat_name = 2;
constexpr Point match_place{184, 4};

}  // namespace

void object_game_client::on_create() {
    persistent = true;
    sprite = &sprite_client_chat_box;
    lobby_place_ = position;
    // The on-screen keyboard and the host's New button reach this object through the handle.
    lobby_.client = Handle(*this);
    PlayerName = first_bytes(lobby_.ServerName, most_name_bytes);

    Platform& platform = world().platform();
    game_.link.client = platform.network.connect({lobby_.connectip, lobby_.listen_port});
    if (!game_.link.client) {
        platform.show_message("Error - can not connect to server!!");
        return world().restart_program();
    }
    SendName(PlayerName);
    set_alarm(alarm_keep_alive, frames_between_keep_alives);
    set_alarm(alarm_seat_name, frames_until_seat_name);

    world().typed_text.clear();
    game_.session.show_game_keyboard = false;
    script_commands_array(modes_.units);
}

void object_game_client::on_alarm(int alarm) {
    if (alarm == alarm_keep_alive) SendKeepAlive();
    if (alarm == alarm_seat_name) send_seat_name();
    if (alarm == alarm_to_match_place) position = match_place;
    if (alarm == alarm_to_lobby_place) position = lobby_place_;
}

// This is how a machine finds out that its host is gone.
void object_game_client::SendKeepAlive() {
    // Setting its own alarm again is what makes the keep-alive repeat.
    set_alarm(alarm_keep_alive, frames_between_keep_alives);
    if (game_.link.send(KeepAlive{})) return;
    game_.link.client = {};
    world().restart_program();
}

void object_game_client::send_seat_name() {
    // Tries again every frame until the Welcome has been handled.
    if (!welcomed_) return set_alarm(alarm_seat_name, 1);  // we have no number to send it under
    Session& session = game_.session;
    session.player_name_array.at(session.my_client_id.number) = PlayerName;
    game_.link.send(SeatName{session.my_client_id, PlayerName});
}

// The line enters our own history when the host relays it, as it does everybody's.
void object_game_client::send_chat_line() {
    // The limit counts only the typed text; the name and the colon come on top of it.
    const std::string line = PlayerName + ": " + std::string(first_characters(Text, maxlength));
    game_.link.send(Chat{game_.session.my_client_id, lobby_.my_pin, line});
    Text.clear();
    NewMessage = false;
}

void object_game_client::on_mouse_over(Mouse event) {
    if (event == Mouse::left_held) game_.session.show_game_keyboard = true;
}

void object_game_client::on_key_press(Key key) {
    if (key == Key::backspace) quit(world(), game_);
}

void object_game_client::on_step() {
    visible = world().room() != room_game_room_rts;  // which has no keyboard to chat with
    if (NewMessage) send_chat_line();
    for (ChatLine& received : lobby_.message_recieve) history.add(std::move(received));
    // The entries have been moved from, and would enter the history again in the next step if they
    // stayed.
    lobby_.message_recieve.clear();
}

void object_game_client::on_draw(DrawList& draw) {
    history.draw(draw, view_corner(world()) + position, Text);
}

}  // namespace pellavint
