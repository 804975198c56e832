#pragma once

#include <SDL.h>

#include <optional>

#include "platform/camera.h"
#include "platform/input.h"

namespace pellavint {

// What an SDL event means to the game, if anything. The letterbox is the window's.
std::optional<InputEvent> to_input_event(const SDL_Event& event, const Letterbox& letterbox);

}  // namespace pellavint
