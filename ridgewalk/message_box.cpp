/*
 * Passes the end-of-walk text straight on to the presentation code's showMessageAboveGame.
 */
#include "message_box.h"

#include "presentation.h"

namespace ridgewalk {

void showMessageBox(const char* text) { showMessageAboveGame(text); }

}  // namespace ridgewalk
