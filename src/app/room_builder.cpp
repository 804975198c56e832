/*
 * Fills a room with its instances and sets up its cameras. build_room picks the builder by room
 * id, and the builders hand out references into the one MachineState, so values that must outlast
 * a room live there and not in the instances. The order of the create calls is part of the
 * behaviour, as it settles who hears an event first and who is drawn over whom. The computer seats
 * of a match are not created with the rest, but through a callback given to the match control.
 */
#include "app/room_builder.h"

#include "ai/computer_seat.h"
#include "app/scenery.h"
#include "art/palette.h"
#include "core/match_buttons.h"
#include "core/match_control.h"
#include "core/rooms.h"
#include "core/score_box.h"
#include "lobby/client.h"
#include "lobby/host_buttons.h"
#include "lobby/keyboard.h"
#include "lobby/main_menu.h"
#include "lobby/name_box.h"
#include "lobby/options.h"
#include "modes/strategy/interface.h"
#include "pad/pad_controls.h"
#include "pad/pad_layout.h"
#include "pad/pad_piece.h"
#include "pad/scrolling.h"

// Instances hear of an event, and at equal depth are drawn, in the order of their creation.

namespace pellavint {
namespace {

constexpr double button_row_y = 836;

void build_main_menu(World& world, MachineState& state) {
    auto& [game, pad, ai, modes, lobby] = state;
    world.create<MenuScenery>({});
    world.create<object_main_menu>({}, game, lobby, modes);
    world.create<object_game_info>({});
    world.create<object_name_text_box>({56, 66}, game.session);
    world.create<object_btn_host_game>({434, 69}, lobby);
    world.create<object_game_keyboard>({13, 660}, game.session, lobby);
}

void build_lobby(World& world, MachineState& state) {
    auto& [game, pad, ai, modes, lobby] = state;
    // The lobby state outlasts the room, so on a return with a client still set no second one is
    // created.
    if (!lobby.client) world.create<object_game_client>({184, 4}, game, lobby, modes);
    world.create<LobbyScenery>({});
    world.create<object_board_option_list_box>({184, 120}, game, lobby);
    world.create<object_timer_option_list_box>({346, 120}, game, lobby);
    world.create<object_swipe_rotation>({32, 226}, pad);
    for (const Seat seat : all_seats) {
        // The rows are 40 apart: seat 1 stands at y 320, seat 2 at y 360.
        world.create<object_player_information>({118, 280.0 + 40 * seat.number}, game.session,
                                                seat);
    }
    world.create<object_btn_launch_game>({253, 520}, game.session, lobby);
    world.create<object_btn_launch_rts>({253, 590}, lobby);
    world.create<object_game_keyboard>({13, 660}, game.session, lobby);
}

void seat_players(World& world, MachineState& state) {
    state.pad.start_match();
    // The computer players share this one object, so the reset drops the anchor and the count that
    // the last match's search left.
    state.ai = {};
    for (const Seat seat : all_seats) {
        world.create<object_AI_player>({50.0 * (seat.number - 1), 0}, state.game, state.ai, seat);
    }
}

void build_pad(World& world, Game& game, PadState& pad) {
    world.room_size = {last_scroll_position + slot_size, pad_row_y + slot_size};
    // Two strips of the room are shown elsewhere on the screen: the pad's row at y 620, and the
    // strip from y 936 at y 768. View and port have equal sizes, so nothing is scaled, and room y
    // 946 appears at y 778.
    world.cameras[pad_camera] = {.visible = true,
                                 .view = {0, pad_row_y, screen.width, slot_size},
                                 .port = {0, 620, screen.width, slot_size},
                                 .backdrop = palette::tray};
    world.cameras[mini_icon_camera] = {.visible = true,
                                       .view = {0, 936, screen.width, 40},
                                       .port = {0, 768, screen.width, 40},
                                       .backdrop = palette::tray};
    world.create<PadScenery>({});
    world.create<object_game_scroll2>({0, pad_row_y}, pad);
    world.create<object_scroll_left>({26, button_row_y}, game, pad);
    world.create<object_rotate_down>({72, button_row_y}, game, pad);
    world.create<object_rotate_up>({118, button_row_y}, game, pad);
    world.create<object_scroll_right>({164, button_row_y}, game, pad);
    for (const PieceId piece : all_pieces) {
        world.create<object_mini>(object_mini::place_of(piece), game, piece);
    }
    // The pieces come after the scenery and the minis, so at equal depth they are drawn over both.
    for (const PieceId piece : all_pieces) {
        world.create<object_Place>(home_of(piece), game, pad, piece);
    }
}

void build_match(World& world, MachineState& state) {
    Game& game = state.game;
    // The callback lets the control seat the players without knowing MachineState. It holds
    // references to the world and the state, so both must outlive the control.
    world.create<object_pell_game_control>({}, game, [&] { seat_players(world, state); });
    world.create<object_score_box>({}, game);
    world.create<object_game_keyboard>({13, 620}, game.session, state.lobby);
    world.create<object_btn_auto_play>({228, button_row_y}, game, [&game](Seat seat, bool on) {
        script_send_auto_status(game.link, seat, on);
    });
    world.create<object_btn_skip_turn>({289, button_row_y}, game);
    world.create<object_game_help>({350, button_row_y}, game);
    world.create<object_change_back_colors>({411, button_row_y}, game);
    world.create<object_btn_new_game>({472, button_row_y}, game, state.lobby);
    build_pad(world, game, state.pad);
}

// The panel lies beside the room, where no zooming brings it into the field's view. It is laid
// out from the corner of its camera window, so a second, empty one gives the tray around it.
void build_strategy_room(World& world, MachineState& state) {
    constexpr std::size_t tray_camera = 1;
    constexpr std::size_t panel_camera = 2;
    constexpr Rect field{0, 0, 1280, 960};
    constexpr Rect field_port{0, 0, screen.width, screen.width * 3 / 4};
    constexpr Rect tray_port{0, field_port.bottom(), screen.width,
                             screen.height - field_port.bottom()};
    constexpr Rect panel{2000, 0, 212, 512};
    constexpr double panel_zoom = 0.9;

    world.room_size = {field.width, field.height};
    // The view, its port and the field are all 4:3, so the picture is not stretched. Centred on
    // 640, 480, the view spans 384 to 896 across and 288 to 672 down.
    world.cameras[main_camera].view = Rect::around(field.centre(), {512, 384});
    world.cameras[main_camera].port = field_port;
    // The view starts at x 3000, clear of the field, which ends at 1280, and of the panel, which
    // ends at 2212.
    world.cameras[tray_camera] = {true, tray_port.moved({3000, 0}), tray_port, palette::tray};
    // The port has the panel's proportions at nine tenths of its size, 190.8 by 460.8, centred in
    // the tray.
    world.cameras[panel_camera] = {
        true, panel,
        Rect::around(tray_port.centre(), {panel.width * panel_zoom, panel.height * panel_zoom}),
        palette::tray};
    world.create<StrategyScenery>(panel.corner());
    world.create<object_strategy_interface>(field.centre(), state.game, panel_camera);
}

}  // namespace

void build_room(RoomId room, World& world, MachineState& state) {
    // Set before the choice, so that an unknown id still gets a backdrop.
    world.cameras[main_camera].backdrop = palette::night;
    if (room == room_main_menu) build_main_menu(world, state);
    if (room == room_game_lobby) build_lobby(world, state);
    if (room == room_game_room_pell) build_match(world, state);
    if (room == room_game_room_rts) build_strategy_room(world, state);
    // This room holds nothing of its own and passes straight on to the lobby.
    if (room == room_network_main_menu) world.go_to_room(room_game_lobby);
}

}  // namespace pellavint
