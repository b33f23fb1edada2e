#include "message_box.h"

#include <allegro.h>

#include "presentation.h"

namespace ridgewalk {

void showMessageBox(const char* text) {
    leaveFullscreenForMessage();
    allegro_message("%s", text);
}

}  // namespace ridgewalk
