#pragma once
#include <string>

#include "engine/tutorial_state.h"

namespace korvanth {

// The installation hint of the chosen language; empty before a language is chosen.
std::string installationMessage(Language language);

}  // namespace korvanth
