# `make package`: a Debian package of everything `cmake --install` puts in place.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantrelcrossword)
set(CPACK_PACKAGE_VENDOR Morvane)
set(CPACK_PACKAGE_CONTACT "Morvane <support@vantrelcrossword.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "crossword puzzle maker")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "VantrelCrossword lays out crossword puzzles from a list of words and clues, and prints and\n"
  "publishes them as web pages, an RTF clue document, EPS and WMF pictures of the grid, or\n"
  "Across Lite text. A command-line maker does the same without a window.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://vantrelcrossword.example/)
# The libraries the programs link decide the dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
