#pragma once
// What a screen reader says for the picture of a step, in both windows.

namespace korvanth {

// Bilingual like the language selection's caption: it is read before a language is chosen.
inline constexpr const char* kStepPictureDescription =
    "Bildschirmfoto des Korvanth-Karteneditors zu diesem Schritt / Screenshot of the Korvanth map editor for this step";

}  // namespace korvanth
