#pragma once

#include "platform/draw/sprite.h"

namespace pellavint {

// The keys without their labels.
enum KeyboardFrame { keyboard_letters, keyboard_signs, keyboard_closed };
extern const Sprite sprite_game_keyboard;

// Origin at the centre.
enum FunctionKeyFrame { function_key_shift = 0, function_key_delete = 4 };
extern const Sprite sprite_function_keys_keyboard;

// The key under the pointer. The frame is its width in key cells.
extern const Sprite sprite_lit_key;

}  // namespace pellavint
