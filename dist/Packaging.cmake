# The Debian package of `./setup package`. The shared libraries the programs link decide most
# dependencies (dpkg-shlibdeps); the rest are what the desktop needs to show the editor.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME terravik)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Terravik developers")
# The one address of the project, as the copyright file, the changelog and the metainfo give it.
set(CPACK_PACKAGE_CONTACT "The Terravik developers <developers@terravik.org>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://terravik.org/")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for the scenarios of a turn-based wargame")
# Lines within 80 columns, as the package's description is shown in a terminal.
set(CPACK_PACKAGE_DESCRIPTION
    "Terravik paints the terrain, rivers and roads of a scenario's map, places its
cities and armies, imports maps from pictures, and opens and saves scenarios in
the files the game reads. terravik-cli inspects, checks, renders and creates
scenarios without a display.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# An editor of the game's files, not a game: Debian keeps map and level editors there.
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt finds a font through fontconfig; the icon theme holds the launcher's icon, and Qt's
# translations put its own dialogs in Russian like the rest of the editor.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "hicolor-icon-theme, qt6-translations-l10n")

include(CPack)
