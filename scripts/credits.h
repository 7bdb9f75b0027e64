/*
 * Holds the credited names as macros and joins them at compile time into one credit line per
 * language, so that a name is changed here and not in the lines.
 */
#pragma once
// The people credited on the introduction and conclusion pages.
#define KORVANTH_AUTHOR "JORIN HALDE"
#define KORVANTH_TRANSLATOR_1 "MIRA OSTWALDT"
// Written out separately, not derived from the full name, so the two must be changed together.
#define KORVANTH_TRANSLATOR_1_SHORT "M. OSTWALDT"
#define KORVANTH_TRANSLATOR_2 "KELLAN DREWE"
#define KORVANTH_TRANSLATOR_2_SHORT "K. DREWE"
#define KORVANTH_CAMPAIGN_ADVISOR "SIV AMBERLYN"

namespace korvanth {

// Adjacent literals join into one string, which works only while the names are macros: a pointer
// or string_view constant could not stand between the quoted parts. This line takes the short
// forms of the translators' names.
inline constexpr const char* kGermanCreditLine =
    "Programm und deutscher Text von: " KORVANTH_AUTHOR ";   Übersetzung von: " KORVANTH_TRANSLATOR_1_SHORT
    ", " KORVANTH_TRANSLATOR_2_SHORT;
// Takes the translators' full names, unlike the German line, and becomes the English caption of
// Label1.
inline constexpr const char* kEnglishCreditLine =
    "Program and German Text: " KORVANTH_AUTHOR ", Translation: " KORVANTH_TRANSLATOR_1 ", " KORVANTH_TRANSLATOR_2;

}  // namespace korvanth
