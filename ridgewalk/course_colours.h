#pragma once
// The colours of the course and the walker, which its icon shares.

namespace ridgewalk {

int skyColour();
int bandColour();  // below the lowest column, through the pits
int columnColour();
int flagColour();
int poleColour();
int walkerColour();

}  // namespace ridgewalk
