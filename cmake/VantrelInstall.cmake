# Where an installed VantrelCrossword keeps its files (the GNU conventions, so PREFIX and the
# distribution's own folders apply), and the one call that installs a program of ours.
include(GNUInstallDirs)

# Installed, the program's own files (the Template folder, a branding file and its pictures, the
# samples) live in a data folder instead of beside the program. The program finds it relative to
# its own folder, so an installation works under any prefix and can be moved as a whole.
set(VANTREL_DATA_FOLDER_NAME vantrelcrossword)
file(RELATIVE_PATH VANTREL_DATA_FROM_PROGRAM
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/${VANTREL_DATA_FOLDER_NAME})

# What only the program starts (the update library, a plugin loaded by its path, and the helpers
# that install updates and register components) stays out of the users' search path, in a
# private folder the program finds relative to its own, as it finds its data folder.
set(VANTREL_PRIVATE_DIR ${CMAKE_INSTALL_LIBEXECDIR}/vantrelcrossword)
file(RELATIVE_PATH VANTREL_PRIVATE_FROM_PROGRAM
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${VANTREL_PRIVATE_DIR})

set(VANTREL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/vantrelcrossword)

find_program(HELP2MAN help2man REQUIRED)
find_program(GZIP gzip REQUIRED)

# vantrel_install_compressed(FILE DESTINATION)
# Installs FILE, a file the build writes, compressed, as Debian wants manual pages and
# changelogs; -n leaves the name and time out of the archive, so the same file always gives the
# same bytes.
function(vantrel_install_compressed file destination)
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${file}.gz
    COMMAND ${GZIP} -9 -n -k -f ${file}
    DEPENDS ${file}
    VERBATIM)
  string(MAKE_C_IDENTIFIER ${name} target_name)
  add_custom_target(${target_name}_gz ALL DEPENDS ${file}.gz)
  install(FILES ${file}.gz DESTINATION ${destination})
endfunction()

# vantrel_install_program(target [PRIVATE] [MANUAL "what it does, in a few words"])
# Installs a program users start (bin) or, with PRIVATE, a program or plugin that only
# VantrelCrossword starts (the private folder). MANUAL makes a section 1 manual page from the
# program's --help at build time and installs it with the program.
function(vantrel_install_program target)
  cmake_parse_arguments(ARG "PRIVATE" "MANUAL" "" ${ARGN})
  if(ARG_PRIVATE)
    install(TARGETS ${target}
      RUNTIME DESTINATION ${VANTREL_PRIVATE_DIR}
      LIBRARY DESTINATION ${VANTREL_PRIVATE_DIR})
  else()
    install(TARGETS ${target}
      RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
      BUNDLE DESTINATION .)
  endif()
  if(NOT ARG_MANUAL)
    return()
  endif()
  set(page ${CMAKE_CURRENT_BINARY_DIR}/${target}.1)
  # The tools read their settings while they start: a private settings folder keeps the build
  # away from the builder's own. Tools with windows print their help without a display, too.
  add_custom_command(OUTPUT ${page}
    COMMAND ${CMAKE_COMMAND} -E env
      VANTREL_REGISTRY_DIR=${CMAKE_CURRENT_BINARY_DIR}/${target}-manual-settings
      QT_QPA_PLATFORM=offscreen
      ${HELP2MAN} --no-info --locale=C.UTF-8 --version-string=${PROJECT_VERSION}
      --name=${ARG_MANUAL} --output=${page} $<TARGET_FILE:${target}>
    DEPENDS ${target}
    COMMENT "Writing the manual page of ${target}"
    VERBATIM)
  vantrel_install_compressed(${page} ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
