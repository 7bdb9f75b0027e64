#pragma once
#include <string>

#include "scripts/labels.h"

namespace korvanth {

// The installation hint of the chosen language; empty before a language is chosen.
std::string installationMessage(Language language);

}  // namespace korvanth
