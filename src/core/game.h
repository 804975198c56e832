#pragma once

#include "core/board.h"
#include "core/match.h"
#include "core/session.h"
#include "wire/link.h"

namespace pellavint {

// What every part of one machine's game shares.
struct Game {
    Session session;
    Board board;
    Match match;
    Link link;
};

}  // namespace pellavint
