/*
 * Converts between the UTF-8 strings of the program and the UTF-16 of the system's wide calls, and
 * turns system error numbers into readable text. Both conversions call the system twice, once for
 * the size and once to fill a string of that size.
 */
#include "platform/win32/text.h"

#include <windows.h>

#include <climits>

namespace platform::win32 {

std::wstring wide(std::string_view text) {
    if (text.empty()) return {};
    // Invalid bytes become U+FFFD rather than an empty string: a caption is
    // still shown, a path still names something that cannot be found.
    const int size = text.size() > INT_MAX ? INT_MAX : static_cast<int>(text.size());
    // The length is passed explicitly, so no terminator is counted: the two bytes of "Ü" need one
    // wide character.
    const int needed = MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(needed), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, out.data(), needed);
    return out;
}

std::string utf8(std::wstring_view text) {
    // The system call treats a length of zero as an error, so empty text returns early.
    if (text.empty()) return {};
    const int size = text.size() > INT_MAX ? INT_MAX : static_cast<int>(text.size());
    const int needed = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(needed), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), needed, nullptr, nullptr);
    return out;
}

std::string systemMessage(unsigned long error) {
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, error, 0,
        reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring text = length > 0 ? std::wstring(buffer, length) : std::wstring();
    // The system allocated this buffer; it is freed once copied.
    if (buffer != nullptr) LocalFree(buffer);
    // "Access is denied.\r\n" becomes "Access is denied", ready to stand inside a sentence.
    while (!text.empty() && (text.back() == L' ' || text.back() == L'\t' || text.back() == L'\r' ||
                             text.back() == L'\n' || text.back() == L'.'))
        text.pop_back();
    if (text.empty()) return "Systemfehler Nummer " + std::to_string(error);
    return utf8(text);
}

}  // namespace platform::win32
