# The program as a user receives it: the licence files, the manual pages, and
# the Debian package that cpack builds, with its copyright file and changelog.
include(${CMAKE_CURRENT_LIST_DIR}/changelog.cmake)

set(KORVANTH_PACKAGE_DIR ${CMAKE_CURRENT_BINARY_DIR}/package)
set(KORVANTH_MAINTAINER "Jorin Halde <tutorial@korvanth.example>")

# Every install carries the licences as plain files. The Debian package has its
# copyright file instead, which holds both texts (see the DEB settings below).
install(FILES LICENSE LICENSE-content DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT licence_files)

# A licence text as a paragraph of a Debian copyright file: each line indented by
# one blank, an empty line as " .". FROM is the text's first line.
function(korvanth_copyright_text file from out)
  file(READ ${file} text)
  string(FIND "${text}" "${from}" start)
  if(start LESS 0)
    message(FATAL_ERROR "${file} does not hold \"${from}\"")
  endif()
  string(SUBSTRING "${text}" ${start} -1 text)
  string(STRIP "${text}" text)
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" text "${text}")
  string(REGEX REPLACE "\n[ \t]*\n" "\n.\n" text "${text}")  # runs of empty lines
  string(REPLACE "\n" "\n " text " ${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# gzip -9n, as Debian wants manual pages and changelogs: no name, no time stamp.
function(korvanth_gzip input output)
  get_filename_component(dir ${output} DIRECTORY)
  file(MAKE_DIRECTORY ${dir})
  execute_process(COMMAND ${KORVANTH_GZIP} -9nc INPUT_FILE ${input} OUTPUT_FILE ${output}
    COMMAND_ERROR_IS_FATAL ANY)
endfunction()

if(NOT WIN32)
  find_program(KORVANTH_GZIP gzip REQUIRED)

  # The manual page, English and German.
  korvanth_gzip(${CMAKE_CURRENT_SOURCE_DIR}/man/korvanth-mapping-tutorial.1
    ${KORVANTH_PACKAGE_DIR}/man/man1/korvanth-mapping-tutorial.1.gz)
  korvanth_gzip(${CMAKE_CURRENT_SOURCE_DIR}/man/de/korvanth-mapping-tutorial.1
    ${KORVANTH_PACKAGE_DIR}/man/de/man1/korvanth-mapping-tutorial.1.gz)
  install(FILES ${KORVANTH_PACKAGE_DIR}/man/man1/korvanth-mapping-tutorial.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${KORVANTH_PACKAGE_DIR}/man/de/man1/korvanth-mapping-tutorial.1.gz
    DESTINATION ${CMAKE_INSTALL_MANDIR}/de/man1)

  # The Debian package's copyright file and changelog, made from LICENSE,
  # LICENSE-content and CHANGELOG.md. Only cpack installs them.
  korvanth_copyright_text(${CMAKE_CURRENT_SOURCE_DIR}/LICENSE "Permission is hereby granted" KORVANTH_EXPAT_TEXT)
  korvanth_copyright_text(${CMAKE_CURRENT_SOURCE_DIR}/LICENSE-content "Attribution 4.0 International" KORVANTH_CC_BY_TEXT)
  configure_file(data/debian/copyright.in ${KORVANTH_PACKAGE_DIR}/debian/copyright @ONLY)
  korvanth_write_debian_changelog(${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md ${PROJECT_NAME}
    "${KORVANTH_MAINTAINER}" ${KORVANTH_PACKAGE_DIR}/debian/changelog)
  korvanth_gzip(${KORVANTH_PACKAGE_DIR}/debian/changelog ${KORVANTH_PACKAGE_DIR}/debian/changelog.gz)
  install(FILES ${KORVANTH_PACKAGE_DIR}/debian/copyright ${KORVANTH_PACKAGE_DIR}/debian/changelog.gz
    DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT debian_docs EXCLUDE_FROM_ALL)

  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/man/korvanth-mapping-tutorial.1
    ${CMAKE_CURRENT_SOURCE_DIR}/man/de/korvanth-mapping-tutorial.1
    ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE-content
    ${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md ${CMAKE_CURRENT_SOURCE_DIR}/data/debian/copyright.in)
endif()

# cpack -G DEB: a package for Debian that installs under /usr.
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Jorin Halde")
set(CPACK_PACKAGE_CONTACT "${KORVANTH_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Beginner-friendly mapping tutorial for the Korvanth map editor")
set(CPACK_PACKAGE_DESCRIPTION "An interactive tutorial in German and English for beginners who want to
build their first maps with the Korvanth map editor. The user chooses a
language, reads the introduction and picks the kind of map to learn, then
walks through its chapters step by step, with a screenshot of the editor
beside every step.

Ground maps are taught in nine chapters, from the map's properties through
textures, height, passability, water, nature and objects; space maps in
five. Three short extra tutorials cover galactic conquest maps, campaign
maps and maps for mods.

The program writes nothing and keeps no state between runs.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://korvanth.example/mapping-tutorial")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries the program links: see the project config file below.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the sans (and its
# narrow cut) that stands in for the designed window font, Qt's Wayland
# platform plugin (the X11 one comes with Qt's GUI library), and xdg-open,
# with which the desktop entry's action opens the handbook.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, xdg-utils")

# The Debian package takes every install component but the plain licence files,
# and the copyright file and changelog besides. The list is written once the
# whole project is read, so that it holds every component.
#
# Its libraries are the program's, as dpkg-shlibdeps finds them in it, listed
# after the ones set above as CPack lists its own finds. CPack's own way to the
# same list (CPACK_DEBIAN_PACKAGE_SHLIBDEPS) first asks `file`, through a
# second cmake, about every file the package installs, pictures and handbook
# pages included: half of the time a package takes to build.
set(CPACK_PROJECT_CONFIG_FILE ${KORVANTH_PACKAGE_DIR}/cpack_project.cmake)
function(korvanth_write_cpack_project_config)
  get_cmake_property(components COMPONENTS)
  list(APPEND components debian_docs)
  list(REMOVE_DUPLICATES components)
  list(REMOVE_ITEM components licence_files)
  set(projects "")
  foreach(component IN LISTS components)
    list(APPEND projects ${CMAKE_BINARY_DIR} ${PROJECT_NAME} ${component} /)
  endforeach()
  set(scratch ${KORVANTH_PACKAGE_DIR}/shlibdeps)
  file(GENERATE OUTPUT ${CPACK_PROJECT_CONFIG_FILE} CONTENT "# Written by cmake/packaging.cmake.
if(CPACK_GENERATOR STREQUAL \"DEB\")
  set(CPACK_INSTALL_CMAKE_PROJECTS \"${projects}\")
  # dpkg-shlibdeps wants a source package's control file where it runs.
  file(MAKE_DIRECTORY \"${scratch}/debian\")
  file(WRITE \"${scratch}/debian/control\" \"\")
  execute_process(COMMAND dpkg-shlibdeps --ignore-missing-info -O \"$<TARGET_FILE:korvanth-mapping-tutorial>\"
    WORKING_DIRECTORY \"${scratch}\" RESULT_VARIABLE status
    OUTPUT_VARIABLE found ERROR_VARIABLE errors OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT status EQUAL 0 OR NOT found MATCHES \"shlibs:Depends=(.+)\")
    message(FATAL_ERROR \"dpkg-shlibdeps found no libraries of the program: \${errors}\")
  endif()
  set(CPACK_DEBIAN_PACKAGE_AUTO_DEPENDS \"\${CMAKE_MATCH_1}\")
endif()
")
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL korvanth_write_cpack_project_config)
include(CPack)

if(BUILD_TESTING)
  set(delivered ${CMAKE_CURRENT_SOURCE_DIR}/tests/package)
  add_test(NAME release_notes_agree COMMAND ${CMAKE_COMMAND}
    -DCHANGELOG=${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md -DMETAINFO=${KORVANTH_METAINFO_FILE}
    -DVERSION=${PROJECT_VERSION} -P ${delivered}/release_notes.cmake)
  if(NOT WIN32)
    set(delivered_modes install)
    # Packaged from a plain build only; a sanitizer build is no release.
    if(NOT KORVANTH_SANITIZE)
      list(APPEND delivered_modes deb)
    endif()
    foreach(mode IN LISTS delivered_modes)
      add_test(NAME delivered_files_${mode} COMMAND ${delivered}/delivered_files.sh ${mode}
        ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR} ${CMAKE_COMMAND} ${CMAKE_CPACK_COMMAND})
      # 77: lintian is missing. The lock: every install writes the desktop entry
      # into the same file of the build tree first.
      set_tests_properties(delivered_files_${mode} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300
        RESOURCE_LOCK korvanth_install)
      if(mode STREQUAL "deb")
        set_tests_properties(delivered_files_deb PROPERTIES COST 8)
      endif()
    endforeach()
  endif()
endif()
