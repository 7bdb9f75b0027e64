/*
 * Passes the header's compile-time constants to an application object that the caller has already
 * constructed.
 */
#include "app/desktop_identity.h"

#include "platform/application.h"

namespace korvanth {

void describeToDesktop(platform::TApplication& application) {
    application.setIdentity(kExecutableName, kVersion, kDesktopEntryId);
    application.setIcon(kWindowIcon);
}

}  // namespace korvanth
