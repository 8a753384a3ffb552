# The Debian package of the game (cpack --preset package): CPack's DEB generator over Debian's
# games layout, with dependencies read from the programs' shared libraries.
set(KOVA_HOMEPAGE https://github.com/kova100/kova100)
set(KOVA_PACKAGE_MAINTAINER "The KOVA100 contributors <kova100@users.noreply.github.com>"
    CACHE STRING "The Debian package's maintainer, as Name <address>")
set(KOVA_DEBIAN_REVISION 1)
set(KOVA_DEBIAN_VERSION ${PROJECT_VERSION}-${KOVA_DEBIAN_REVISION})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kova100)
set(CPACK_PACKAGE_VENDOR "The KOVA100 contributors")
set(CPACK_PACKAGE_CONTACT ${KOVA_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture tile puzzle: swap and turn the parts of a picture")
# Debian's lines of the long description stay within 80 columns.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "A picture is cut into square parts, the parts are shuffled and turned, and\n"
    "the player puts the picture back together: drag a part onto another to swap\n"
    "the two, and click a part to turn it. Three sample puzzles come with the\n"
    "game; kova100-make makes a puzzle from any picture. Puzzle sets made for the\n"
    "original Windows game open unchanged. The game's texts are Japanese.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KOVA_DEBIAN_REVISION})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KOVA_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by Qt at run time, so no library dependency names them: the Wayland platform (a
# Wayland-only session cannot start the game without it), a font with Japanese characters, and
# the translations of Qt's own texts (dialog buttons, the file dialog).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-wayland, fonts-noto-cjk | fonts-japanese-gothic, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
