#pragma once
// Every game's showcase, in the order of the list of games.

#include <vector>

#include "showcase.h"

std::vector<const Showcase*> gameShowcases();
