# The Debian package, made by cpack from the "deb" install layout
# (packaging/install.cmake): scripts/package builds it, the tests in
# tests/package check it.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zentrel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# Only the "deb" component, as one package.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL deb)
set(CPACK_DEBIAN_PACKAGE_NAME zentrel)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Zentrel developers <zentrel@example.org>")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "music game played with the keyboard
Zentrel is a full-screen music game. Four routes, one in each corner of the
board, send creatures that hop towards the centre on the beat; press the
route's key when a creature lands to grab it. Catches in time fill the
route's gauge and add layers to the music.
.
Four worlds each have their own board, creatures, tempo and music, and a
completed world opens explore mode. Every picture, the font and every sound
are made by the game's own generator.")
# No debugging symbols in the package, files and folders as dpkg expects them
# whatever the umask of the machine that packs it.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
