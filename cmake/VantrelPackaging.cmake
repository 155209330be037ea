# `make package`: a Debian package of everything `cmake --install` puts in place, with the
# licence and changelog every Debian package carries.
set(VANTREL_DEBIAN_REVISION 1)

install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION ${VANTREL_DOC_DIR})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME vantrelcrossword)
# The package's version carries a Debian revision, so its changelog is a Debian one; a release
# adds its entry there (the package test checks that the newest entry is this version's).
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.Debian
  ${CMAKE_BINARY_DIR}/packaging/changelog.Debian COPYONLY)
vantrel_install_compressed(${CMAKE_BINARY_DIR}/packaging/changelog.Debian ${VANTREL_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantrelcrossword)
set(CPACK_PACKAGE_VENDOR Morvane)
set(CPACK_PACKAGE_CONTACT "Morvane <support@vantrelcrossword.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "crossword puzzle maker")
# Lines of at most 80 characters, as Debian's tools show them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "VantrelCrossword lays out crossword puzzles from a list of words and clues,\n"
  "and prints and publishes them as web pages, an RTF clue document, EPS and WMF\n"
  "pictures of the grid, or Across Lite text. A command-line maker does the same\n"
  "without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${VANTREL_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://vantrelcrossword.example/)
# The libraries the programs link decide the dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
