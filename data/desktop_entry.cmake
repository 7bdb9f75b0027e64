# Writes the desktop entry for an install prefix: it starts the program in the
# installed data folder, so that "./pictures" finds the installed pictures.
# Called at install time (the prefix is known only then) and at configure time
# for the build tree's copy that the tests validate.
#   SOURCE  the template, OUTPUT  the file to write,
#   PREFIX  the install prefix, BINDIR and DATADIR  GNUInstallDirs' relative dirs.
foreach(var SOURCE OUTPUT PREFIX BINDIR DATADIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "desktop_entry.cmake: ${var} is not set")
  endif()
endforeach()
foreach(dir BINDIR DATADIR)
  if(IS_ABSOLUTE "${${dir}}")
    set(full_${dir} "${${dir}}")
  else()
    set(full_${dir} "${PREFIX}/${${dir}}")
  endif()
endforeach()
set(KORVANTH_EXEC "${full_BINDIR}/korvanth-mapping-tutorial")
set(KORVANTH_PATH "${full_DATADIR}/korvanth-mapping-tutorial")
set(KORVANTH_HANDBOOK "${full_DATADIR}/doc/korvanth-mapping-tutorial/handbook/index.html")
configure_file("${SOURCE}" "${OUTPUT}" @ONLY)
