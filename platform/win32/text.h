#pragma once
// Text at the Windows API boundary: UTF-8 inside the program, UTF-16 for the
// system's W functions. Included by the Win32 backend only.
#include <string>
#include <string_view>

namespace platform::win32 {

std::wstring wide(std::string_view utf8);
std::string utf8(std::wstring_view text);

// The system's own message for a Win32 error code, in the system's language,
// without trailing blanks, line breaks and full stops.
std::string systemMessage(unsigned long error);

}  // namespace platform::win32
