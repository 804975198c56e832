#pragma once

#include "platform/draw/sprite.h"
#include "wire/piece_id.h"

namespace pellavint {

// One frame for each view, in white, with the origin at the top left of the anchor cell.
// The piece is one of the set.
const Sprite& sprite_piece(PieceId piece);

// The box around one frame of that sprite.
Rect view_box(PieceId piece, int view);

}  // namespace pellavint
