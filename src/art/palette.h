/*
 * Names the colours that sprites and drawing code share, written as red, green and blue bytes.
 */
#pragma once

#include "platform/draw/color.h"

namespace pellavint::palette {

inline constexpr Color night = Color::rgb(0x1B2130);  // behind everything
inline constexpr Color tray = Color::rgb(0x121722);   // behind the piece pad
inline constexpr Color slate = Color::rgb(0x36405A);
// The lit partner of slate: buttons take both as their two frames, so change them together.
inline constexpr Color slate_lit = Color::rgb(0x4F5C80);
inline constexpr Color paper = Color::rgb(0xEEF0F5);
inline constexpr Color mist = Color::rgb(0xC5CAD8);
inline constexpr Color accent = Color::rgb(0x3A68FF);
inline constexpr Color accent_lit = Color::rgb(0x648AFF);
inline constexpr Color highlight = Color::rgb(0xC9D6FF);  // a white field under the pointer
// Used for thin outlines, at 0.07 around cells and 0.7 around text fields.
inline constexpr Color muted = Color::rgb(0x8A94AD);
inline constexpr Color muted_on_paper = Color::rgb(0x5B6580);

}  // namespace pellavint::palette
