#pragma once
// Start-up up to the message loop: the picture format, the application's title and
// identity, then the main window and the hidden secondary window.
#include "platform/application.h"

namespace korvanth {

void startUp(platform::TApplication& application);

}  // namespace korvanth
