#pragma once
// JPEG pictures through libjpeg: the header at load, the pixels at first paint.
#include "platform/picture.h"

namespace korvanth {

// Makes "jpg" and "jpeg" load as JPEG pictures; done once at start-up.
void registerJpegFormat();

}  // namespace korvanth
