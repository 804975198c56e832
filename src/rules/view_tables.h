#pragma once

#include <span>

#include "rules/view.h"
#include "wire/piece_id.h"

namespace pellavint {

// A piece's views by their number. Empty for an id outside the set.
std::span<const View> views_of(PieceId piece);

}  // namespace pellavint
