/*
 * Decides whether a UTF-8 text stays within Windows-1252 by decoding it one code point at a time
 * and stopping at the first one that does not fit.
 */
#include "support/text_checks.h"

namespace korvanth::testing {

bool windows1252(const std::string& text) {
    // The code points of 0x80 to 0x9F in Windows-1252.
    static const char32_t extras[] = {0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030,
                                      0x0160, 0x2039, 0x0152, 0x017D, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        char32_t cp = 0;
        int length = 1;
        if (byte < 0x80) {
            cp = byte;
        } else if ((byte & 0xE0) == 0xC0) {
            cp = byte & 0x1F;
            length = 2;
        } else if ((byte & 0xF0) == 0xE0) {
            cp = byte & 0x0F;
            length = 3;
        } else {
            // Four-byte sequences end up here too: they encode code points from 0x10000 up, beyond
            // the table's largest, 0x2122.
            return false;
        }
        if (i + length > text.size()) return false;
        // Each further byte adds six bits: E2 82 AC gives 0x02, then 0x82, then 0x20AC, the first
        // entry in the table.
        for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        if (cp < 0x20) return false;
        if (cp < 0x7F || (cp >= 0xA0 && cp <= 0xFF)) continue;
        bool found = false;
        for (char32_t e : extras) found = found || e == cp;
        if (!found) return false;
    }
    return true;
}

}  // namespace korvanth::testing
