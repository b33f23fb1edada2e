#include "message_box.h"

#include <allegro.h>

namespace ridgewalk {

void showMessageBox(const char* text) { allegro_message("%s", text); }

}  // namespace ridgewalk
