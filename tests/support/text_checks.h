#pragma once
// Small helpers that the chapter tests share: names for trace messages and the
// check that a text uses only characters Windows-1252 can hold.
#include <string>

#include "engine/tutorial_state.h"

namespace korvanth::testing {

inline const char* languageName(Language language) { return language == Language::German ? "German" : "English"; }

inline const char* kindName(MapKind kind) {
    switch (kind) {
        case MapKind::Ground: return "Ground";
        case MapKind::Space: return "Space";
        case MapKind::None: return "None";
    }
    return "other";
}

// The notice picture the space tutorial shows on the terrain pages.
inline std::string spaceNotice(Language language) {
    return language == Language::German ? "./pictures/Spacemap_error_D.jpg" : "./pictures/Spacemap_error_E.jpg";
}

// True when every code point of the UTF-8 text has a Windows-1252 byte.
bool windows1252(const std::string& text);

}  // namespace korvanth::testing
