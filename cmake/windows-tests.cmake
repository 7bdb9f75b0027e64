# The Windows tests run under Wine, each program started through the
# toolchain's emulator (tools/wine-run.sh). A test program's tests are listed
# when ctest starts rather than after each link, so that building never needs
# Wine or a display; tools/wine-ctest.sh provides both for a run.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
