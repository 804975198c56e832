/*
 * Runs the main menu: it collects the hosts heard announcing themselves, and takes the player into
 * the lobby as a guest or as the host. Announcements arrive in on_network and become rows;
 * releasing the button on a row keeps that host's address in the shared LobbyState, while the host
 * button reaches the menu through the InitObject handle there. Both ways set an alarm, and
 * on_alarm first reads the name box, then hosts or joins. Hosting has to create the server before
 * the room changes, since a failure leaves the player in the menu.
 */
#include "lobby/main_menu.h"

#include <algorithm>

#include "art/cell_sprites.h"
#include "art/palette.h"
#include "core/colors.h"
#include "core/rooms.h"
#include "lobby/incoming.h"
#include "lobby/name_box.h"
#include "lobby/server.h"
#include "platform/utf8.h"

namespace pellavint {
namespace {

enum Alarm { alarm_join, alarm_host };

constexpr int frames_until_join = 2;
constexpr std::size_t most_hosts_listed = 100;

constexpr Point list_heading{10, 95};
constexpr Point first_row{5, 146};
// The pointer bands start at 140 and the boxes are drawn from 146, so the box at 146 belongs to
// the band from 140 to 170, and the next, at 176, to the band from 170 to 200.
constexpr double list_top = 140;
constexpr double row_height = 30;

void paint_title(Picture& picture, Rect box, int) {
    constexpr PerSeat<Point> corners{{{{0, 0}, {15, 0}, {15, 15}, {0, 15}}}};
    for (const Seat seat : all_seats) {
        // The tiles are 14 wide and set 15 apart, which leaves a gap of 1 between them.
        const Rect tile = Rect{box.x, 4, 14, 14}.moved(corners[seat]);
        paint_tile(picture, tile, script_get_color(seat.number));
    }
}

// Four tiles at its left; the name is set beside them as text.
constexpr Sprite sprite_game_title{{-81, 0, 162, 38}, 1, paint_title};

}  // namespace

void object_main_menu::host_in_next_frame() {
    set_alarm(alarm_host, 1);
}

void object_main_menu::on_create() {
    lobby_.InitObject = Handle(*this);
    broadcast_server = world().platform().network.listen_for_broadcasts(lobby_.listen_port);
}

void object_main_menu::on_network(const NetworkEvent& event) {
    if (event.socket != broadcast_server.id()) return;
    const Platform& platform = world().platform();
    const std::optional<std::string> name = decode_announcement(event.data);
    if (!name) return log_ignored(platform, event, "broken announcement");

    const std::string& address = event.peer.address;
    // A host announces itself again and again, so an address that is already listed is passed
    // over; a full list takes no more.
    const bool listed = std::ranges::count(serverlist, address, &FoundHost::address) > 0;
    if (listed || serverlist.size() >= most_hosts_listed) return;
    serverlist.push_back({address, std::string(first_bytes(*name, most_name_bytes))});
    platform.log("New server found at: " + address + "   called: " + serverlist.back().name);
}

void object_main_menu::on_alarm(int alarm) {
    lobby_.ServerName = entered_name(world());
    if (alarm == alarm_host) {
        host();
    } else {
        enter_lobby("Next room");
    }
}

void object_main_menu::host() {
    world().create<object_game_server>({}, game_, lobby_, modes_);
    // The new server's on_create sets haveserver according to whether it could listen.
    if (!lobby_.haveserver) return world().platform().log("Cant create server");
    lobby_.connectip = client_ip;
    enter_lobby("Start game");
}

void object_main_menu::enter_lobby(std::string_view log_heading) {
    broadcast_server = {};
    constexpr std::string_view rule = "#######################################";
    for (const std::string_view line : {rule, log_heading, rule}) world().platform().log(line);
    world().go_to_room(room_game_lobby);
}

void object_main_menu::on_mouse_anywhere(Mouse event) {
    const FoundHost* picked = host_under_pointer();
    if (event != Mouse::left_release || !picked) return;
    lobby_.connectip = picked->address;
    set_alarm(alarm_join, frames_until_join);
}

// A row is as wide as the room.
const object_main_menu::FoundHost* object_main_menu::host_under_pointer() const {
    // A pointer at y 185 gives (185 - 140) / 30 = 1.5, so row 1. Testing before the cast matters:
    // -0.5 would be truncated to 0 and pick the first host. The result points into serverlist and
    // holds only until the list next changes.
    const double row = (world().pointer().y - list_top) / row_height;
    if (row <= 0 || row >= static_cast<double>(serverlist.size())) return nullptr;
    return &serverlist[static_cast<std::size_t>(row)];
}

void object_main_menu::on_key_release(Key key) {
    if (key == Key::backspace) quit(world(), game_);
}

void object_main_menu::on_draw(DrawList& draw) {
    if (!serverlist.empty()) draw.text("Select Game", list_heading, {font0, black});
    Point at = first_row;
    for (const FoundHost& found : serverlist) {
        const Color face = &found == host_under_pointer() ? palette::highlight : white;
        draw.sprite(sprite_name_text_box, 0, at, {.tint = face});
        draw.text(found.address + "  " + found.name + "'s Game", at + Point{5, -6},
                  name_box_text(at));
        at.y += row_height;
    }
}

void object_btn_host_game::on_mouse_over(Mouse event) {
    // InitObject is filled by the menu's on_create, so it is tested before use.
    if (event == Mouse::left_release && lobby_.InitObject) lobby_.InitObject->host_in_next_frame();
}

void object_game_info::on_draw(DrawList& draw) {
    const Point top_centre{world().room_size.width / 2, 10};
    draw.sprite(sprite_game_title, 0, top_centre);
    draw.text("Pellavint", top_centre + Point{-38, 19}, {font_title, white, Align::middle_left});
}

void quit(World& world, Game& game) {
    script_end_connection(game.link.buffers);
    world.end_program();
}

}  // namespace pellavint
