#pragma once
// The error the platform raises (a picture that cannot be loaded, for example);
// the application's default handler shows it in the error box.
#include <stdexcept>
#include <string>

namespace platform {

class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
