# The Windows build's own rules, after every target is defined.

# The program links once the Windows backend is whole, which its probe for the
# tests marks. Until then the Windows build makes the rooms' libraries and the
# tests that open no window.
if(NOT TARGET korvanth_platform_probe)
  set_target_properties(korvanth-mapping-tutorial PROPERTIES EXCLUDE_FROM_ALL ON)
  message(STATUS "The Windows backend is not complete yet: the program is not built")
endif()
