#pragma once
// Reads the process's own memory figures, for the memory bounds of the picture
// tests and the benchmarks' reports.
#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#include <psapi.h>
#else
#include <fstream>
#include <string>
#endif

namespace korvanth::testing {

enum class Memory { Resident, PeakResident };

// The process's resident memory in KiB, now or at its peak; -1 when the system
// does not tell. On Linux the peak can be started anew (startNewPeak); Windows
// keeps one peak per process.
inline long memoryKiB(Memory which) {
#ifdef _WIN32
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    if (!K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return -1;
    const SIZE_T bytes = which == Memory::Resident ? counters.WorkingSetSize : counters.PeakWorkingSetSize;
    return static_cast<long>(bytes / 1024);
#else
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string key = which == Memory::Resident ? "VmRSS:" : "VmHWM:";
    while (std::getline(status, line))
        if (line.rfind(key, 0) == 0) return std::stol(line.substr(key.size()));
    return -1;
#endif
}

// Starts a new peak, so that the peak read after a case is that case's own;
// false where the system keeps one peak for the process's whole life.
inline bool startNewPeak() {
#ifdef _WIN32
    return false;
#else
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
#endif
}

}  // namespace korvanth::testing
