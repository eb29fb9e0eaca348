# What `cmake --install` adds beside the programs and the shared data, and the Debian
# packages CPack makes of it: korvane (the command line and the data) and, once the
# desktop program is built, korvane-gui.

set(KORVANE_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc)
set(KORVANE_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(KORVANE_PACKAGING_OUT ${PROJECT_BINARY_DIR}/packaging)

# The manual page: its command sections are the program's own help.
add_custom_command(OUTPUT ${KORVANE_PACKAGING_OUT}/korvane.1
  COMMAND ${CMAKE_COMMAND} -DKORVANE=$<TARGET_FILE:korvane> -DTEMPLATE=${KORVANE_PACKAGING_DIR}/korvane.1.in
    -DOUTPUT=${KORVANE_PACKAGING_OUT}/korvane.1 -DVERSION=${PROJECT_VERSION}
    -P ${PROJECT_SOURCE_DIR}/cmake/KorvaneManPage.cmake
  DEPENDS korvane ${KORVANE_PACKAGING_DIR}/korvane.1.in ${PROJECT_SOURCE_DIR}/cmake/KorvaneManPage.cmake
  COMMENT "Writing the manual page of korvane")

# Debian's changelog for a package of this version, dated by the last commit so that
# configuring again does not make the packages anew.
execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%cD
  OUTPUT_VARIABLE KORVANE_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT KORVANE_CHANGELOG_DATE)
  string(TIMESTAMP KORVANE_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
endif()
configure_file(${KORVANE_PACKAGING_DIR}/changelog.in ${KORVANE_PACKAGING_OUT}/changelog @ONLY)

# Manual pages and changelogs go compressed, as Debian has them.
set(KORVANE_COMPRESSED "")
foreach(source IN ITEMS ${KORVANE_PACKAGING_OUT}/korvane.1 ${KORVANE_PACKAGING_DIR}/korvane-gui.1
                        ${KORVANE_PACKAGING_OUT}/changelog)
  get_filename_component(name ${source} NAME)
  add_custom_command(OUTPUT ${KORVANE_PACKAGING_OUT}/${name}.gz
    COMMAND gzip -9nc ${source} > ${KORVANE_PACKAGING_OUT}/${name}.gz
    DEPENDS ${source} VERBATIM)
  list(APPEND KORVANE_COMPRESSED ${KORVANE_PACKAGING_OUT}/${name}.gz)
endforeach()
add_custom_target(korvane_manual ALL DEPENDS ${KORVANE_COMPRESSED})

install(FILES ${KORVANE_PACKAGING_OUT}/korvane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${KORVANE_PACKAGING_DIR}/korvane.bash-completion
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions RENAME korvane)
install(FILES ${KORVANE_PACKAGING_DIR}/copyright ${KORVANE_PACKAGING_OUT}/changelog.gz README.md
  DESTINATION ${KORVANE_DOC_DIR}/korvane)
install(DIRECTORY examples/ DESTINATION ${KORVANE_DOC_DIR}/korvane/examples
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

set(CPACK_COMPONENTS_ALL korvane)
if(TARGET korvane-gui)
  install(TARGETS korvane-gui RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT korvane-gui)
  install(FILES ${KORVANE_PACKAGING_OUT}/korvane-gui.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
    COMPONENT korvane-gui)
  install(FILES ${KORVANE_PACKAGING_DIR}/org.korvane.Korvane.desktop
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications COMPONENT korvane-gui)
  install(FILES ${KORVANE_PACKAGING_DIR}/org.korvane.Korvane.svg
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps COMPONENT korvane-gui)
  install(FILES ${KORVANE_PACKAGING_DIR}/org.korvane.Korvane.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo COMPONENT korvane-gui)
  install(FILES ${KORVANE_PACKAGING_DIR}/copyright ${KORVANE_PACKAGING_OUT}/changelog.gz
    DESTINATION ${KORVANE_DOC_DIR}/korvane-gui COMPONENT korvane-gui)
  list(APPEND CPACK_COMPONENTS_ALL korvane-gui)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvane)
set(CPACK_PACKAGE_VENDOR "The Korvane developers")
set(CPACK_PACKAGE_CONTACT "The Korvane developers <korvane@example.org>")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION database)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://korvane.example.org/")

# The client library and the embedded engine are loaded at run time, so the library
# dependencies read from the programs do not name them.
set(CPACK_DEBIAN_KORVANE_PACKAGE_NAME korvane)
set(CPACK_DEBIAN_KORVANE_PACKAGE_DEPENDS "libfbclient2, firebird3.0-server-core, tzdata")
set(CPACK_DEBIAN_KORVANE_PACKAGE_SUGGESTS "firebird3.0-utils")
set(CPACK_COMPONENT_KORVANE_DESCRIPTION "test data generator for Firebird and InterBase databases
Korvane fills Firebird and InterBase databases with realistic, repeatable test
data: names, streets, e-mail addresses and texts from a built-in data library,
random ranges, lists, increasing values, links between tables, lookups and
macros, as a project describes them per table, procedure or statement.

This package holds the korvane command-line program, its data library, the
example shop project, the manual page and the bash completion.")
set(CPACK_DEBIAN_KORVANE-GUI_PACKAGE_NAME korvane-gui)
set(CPACK_DEBIAN_KORVANE-GUI_PACKAGE_SECTION database)
# Qt loads its platform plugin at run time.
set(CPACK_DEBIAN_KORVANE-GUI_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_COMPONENT_KORVANE-GUI_DEPENDS korvane)
set(CPACK_COMPONENT_KORVANE-GUI_DESCRIPTION "desktop program of the Korvane test data generator
Korvane fills Firebird and InterBase databases with realistic, repeatable test
data. This package holds the desktop program: it edits projects, runs them and
shows their logs, over the registered databases and stored projects it shares
with the korvane command-line program.")
include(CPack)
