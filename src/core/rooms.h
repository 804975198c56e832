#pragma once

#include "platform/world.h"

namespace pellavint {

inline constexpr RoomId room_main_menu{0};
inline constexpr RoomId room_game_lobby{1};
inline constexpr RoomId room_game_room_pell{2};
inline constexpr RoomId room_game_room_rts{3};
inline constexpr RoomId room_network_main_menu{4};

// The camera windows of the match room. Every other room has the first.
inline constexpr std::size_t main_camera = 0;
inline constexpr std::size_t pad_camera = 1;
inline constexpr std::size_t mini_icon_camera = 2;

inline Point view_corner(const World& world) {
    return world.cameras[main_camera].view.corner();
}

// Where a control is drawn so that it keeps its place on the screen when the view moves sideways.
inline Point screen_fixed(const Instance& control) {
    return control.position + Point{view_corner(control.world()).x, 0};
}

}  // namespace pellavint
