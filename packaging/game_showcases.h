#pragma once
// The showcase of the one game a snapshot tool draws: each game has a tool of
// its own (GAME_snapshot), so that building one game compiles no other.

#include "showcase.h"

const Showcase& gameShowcase();
