#pragma once
// Reads the process's own memory figures, for the memory bounds of the picture
// tests and the benchmarks' reports.
#include <fstream>
#include <string>

namespace korvanth::testing {

// A field of /proc/self/status in KiB ("VmHWM", "VmRSS", ...); -1 when absent.
inline long statusKiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = std::string(field) + ":";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
    return -1;
}

}  // namespace korvanth::testing
