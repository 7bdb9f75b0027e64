// Start-up to the first painted frame on Windows: startup_tutorial (the
// tutorial's start-up) against two references, bare_window (a bare window of
// the main window's client size with one captioned button) and bare_tab_window
// (the same with the system's tab control of nine tabs, what the system's own
// parts of the main window cost), each started as a process of its own, in
// turn, from the start of CreateProcess to the end of the process. All end
// right after their main window's first frame is painted. Prints the medians
// and the median of the pairwise ratios against each reference.
//
// Run in a folder that holds ./pictures (see the README's benchmark section):
//   startup_bench.exe [runs]
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double seconds() {
    static const double frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / frequency;
}

std::wstring besideThisProgram(const wchar_t* name) {
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    std::wstring path(self, length);
    return path.substr(0, path.find_last_of(L"\\/") + 1) + name;
}

// Starts the program, waits for its end; the whole process's time in seconds.
double runOnce(const std::wstring& program) {
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    const double start = seconds();
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::fprintf(stderr, "cannot start %ls (error %lu)\n", program.c_str(), GetLastError());
        std::exit(2);
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    const double elapsed = seconds() - start;
    DWORD code = 1;
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (code != 0) {
        std::fprintf(stderr, "%ls ended with %lu before its first frame\n", program.c_str(), code);
        std::exit(1);
    }
    return elapsed;
}

double median(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(3, std::atoi(argv[1])) : 21;
    const std::wstring tutorial = besideThisProgram(L"startup_tutorial.exe");
    const std::wstring bare = besideThisProgram(L"bare_window.exe");
    const std::wstring bareTabs = besideThisProgram(L"bare_tab_window.exe");
    runOnce(tutorial);  // warms the file cache for all three
    runOnce(bare);
    runOnce(bareTabs);
    std::vector<double> tutorialTimes, bareTimes, bareTabTimes, ratios, tabRatios;
    for (int i = 0; i < runs; ++i) {
        tutorialTimes.push_back(runOnce(tutorial));
        bareTimes.push_back(runOnce(bare));
        bareTabTimes.push_back(runOnce(bareTabs));
        ratios.push_back(tutorialTimes.back() / bareTimes.back());
        tabRatios.push_back(tutorialTimes.back() / bareTabTimes.back());
    }
    std::printf("%d runs each, in turn (median, min, max)\n", runs);
    const auto row = [](const char* name, const std::vector<double>& times) {
        std::printf("%-40s %8.1f ms %8.1f ms %8.1f ms\n", name, median(times) * 1e3,
                    *std::min_element(times.begin(), times.end()) * 1e3,
                    *std::max_element(times.begin(), times.end()) * 1e3);
    };
    const auto ratioRow = [](const char* name, const std::vector<double>& r) {
        std::printf("%-40s %8.2f x  %8.2f x  %8.2f x\n", name, median(r), *std::min_element(r.begin(), r.end()),
                    *std::max_element(r.begin(), r.end()));
    };
    row("tutorial to its first frame", tutorialTimes);
    row("bare window to its first frame", bareTimes);
    row("bare window with tabs to its first frame", bareTabTimes);
    ratioRow("tutorial / bare, pair by pair", ratios);
    ratioRow("tutorial / bare with tabs, pair by pair", tabRatios);
    return 0;
}
