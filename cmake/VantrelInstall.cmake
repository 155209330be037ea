# Where an installed VantrelCrossword keeps its files (the GNU conventions, so PREFIX and the
# distribution's own folders apply), and the one call that installs a program of ours.
include(GNUInstallDirs)

# Installed, the program's own files (the Template folder, a branding file and its pictures, the
# samples) live in a data folder instead of beside the program. The program finds it relative to
# its own folder, so an installation works under any prefix and can be moved as a whole.
set(VANTREL_DATA_FOLDER_NAME vantrelcrossword)
file(RELATIVE_PATH VANTREL_DATA_FROM_PROGRAM
  ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/${VANTREL_DATA_FOLDER_NAME})

find_program(HELP2MAN help2man REQUIRED)

# vantrel_install_program(target [MANUAL "what it does, in a few words"])
# Installs a program (bin) or a shared library (lib). MANUAL makes a section 1 manual page from
# the program's --help at build time and installs it with the program.
function(vantrel_install_program target)
  cmake_parse_arguments(ARG "" "MANUAL" "" ${ARGN})
  install(TARGETS ${target}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    BUNDLE DESTINATION .)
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
  add_custom_target(${target}-manual ALL DEPENDS ${page})
  install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()
