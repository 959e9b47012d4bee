# The install, in two layouts of the same files:
#  - a plain `cmake --install` (component "plain"): the game, the generator
#    and the launcher zentrel-launch in bin/, the data in share/zentrel/;
#  - the Debian package (component "deb", left out of a plain install and
#    packed by cpack, see packaging/package.cmake): the launcher is the
#    command zentrel in games/, the programs it starts sit in
#    lib/games/zentrel/, the data in share/games/zentrel/.
# Both get the desktop entry, the icons at every size, the AppStream
# metainfo and the manual page. The game data is generated at install time,
# never kept in the sources.
include(GNUInstallDirs)

set(ZENTREL_APP_ID org.zentrel.zentrel)
# The release the metainfo and the package changelog name, with the version.
set(ZENTREL_RELEASE_DATE 2026-12-13)
set(ZENTREL_RELEASE_TIME "Sun, 13 Dec 2026 12:00:00 +0000")

set(PACKAGING_OUT ${CMAKE_BINARY_DIR}/packaging)

# Compressed as Debian wants it: the best compression, no name or time
# stamped in, so the same text gives the same bytes.
function(zentrel_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9nc ${source} > ${output}
    DEPENDS ${source} COMMENT "Compressing ${output}")
endfunction()

zentrel_gzip(${CMAKE_SOURCE_DIR}/packaging/zentrel.6 ${PACKAGING_OUT}/zentrel.6.gz)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.in ${PACKAGING_OUT}/changelog @ONLY)
zentrel_gzip(${PACKAGING_OUT}/changelog ${PACKAGING_OUT}/changelog.gz)
add_custom_target(packaging_files ALL DEPENDS ${PACKAGING_OUT}/zentrel.6.gz ${PACKAGING_OUT}/changelog.gz)
configure_file(${CMAKE_SOURCE_DIR}/packaging/zentrel.metainfo.xml.in
               ${PACKAGING_OUT}/${ZENTREL_APP_ID}.metainfo.xml @ONLY)

# The data is made once per generator build into the build tree, then copied.
# The lock keeps two installs at once (the plain one and the package's, side
# by side in the tests) from writing the same folder.
set(INSTALL_DATA ${CMAKE_BINARY_DIR}/install-data)
set(GENERATE_INSTALL_DATA "
  set(stage \"${INSTALL_DATA}\")
  set(generator \"$<TARGET_FILE:zentrel-assets>\")
  file(LOCK \"\${stage}.lock\" TIMEOUT 900)
  if(NOT EXISTS \"\${stage}.done\" OR \"\${generator}\" IS_NEWER_THAN \"\${stage}.done\")
    message(STATUS \"Generating the game data into \${stage}\")
    file(REMOVE_RECURSE \"\${stage}\" \"\${stage}.done\")
    execute_process(COMMAND \"\${generator}\" \"\${stage}\" RESULT_VARIABLE status OUTPUT_QUIET)
    if(NOT status EQUAL 0)
      file(LOCK \"\${stage}.lock\" RELEASE)
      message(FATAL_ERROR \"zentrel-assets could not generate the game data (status \${status})\")
    endif()
    file(TOUCH \"\${stage}.done\")
  endif()
  file(LOCK \"\${stage}.lock\" RELEASE)
")

# zentrel_install_layout(COMPONENT BINDIR PROGRAMDIR DATADIR LAUNCHER [EXCLUDE_FROM_ALL])
function(zentrel_install_layout component bindir programdir datadir launcher)
  set(only ${ARGN})
  # The launcher reaches the game and the data relative to its own folder.
  file(RELATIVE_PATH GAME_FROM_LAUNCHER /root/${bindir} /root/${programdir})
  file(RELATIVE_PATH DATA_FROM_LAUNCHER /root/${bindir} /root/${datadir})
  if(GAME_FROM_LAUNCHER STREQUAL "")
    set(GAME_FROM_LAUNCHER .)
  endif()
  set(out ${PACKAGING_OUT}/${component})
  configure_file(${CMAKE_SOURCE_DIR}/packaging/zentrel-launch.in ${out}/${launcher} @ONLY)
  set(LAUNCHER_NAME ${launcher})
  configure_file(${CMAKE_SOURCE_DIR}/packaging/zentrel.desktop.in ${out}/zentrel.desktop @ONLY)

  install(TARGETS zentrel zentrel-assets RUNTIME DESTINATION ${programdir} COMPONENT ${component} ${only})
  install(PROGRAMS ${out}/${launcher} DESTINATION ${bindir} COMPONENT ${component} ${only})
  install(CODE "${GENERATE_INSTALL_DATA}" COMPONENT ${component} ${only})
  install(DIRECTORY ${INSTALL_DATA}/ DESTINATION ${datadir} COMPONENT ${component} ${only})
  foreach(size ${ZENTREL_ICON_SIZES})
    install(FILES ${INSTALL_DATA}/graphs/Icon/zentrel_${size}.png RENAME zentrel.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT ${component} ${only})
  endforeach()
  install(FILES ${out}/zentrel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
          COMPONENT ${component} ${only})
  install(FILES ${PACKAGING_OUT}/${ZENTREL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo
          COMPONENT ${component} ${only})
  install(FILES ${PACKAGING_OUT}/zentrel.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6
          COMPONENT ${component} ${only})
endfunction()

# The sizes the generator draws the icon at (base/icon_sizes.h).
file(STRINGS ${CMAKE_SOURCE_DIR}/base/icon_sizes.h ICON_SIZES_LINE REGEX "iconSizes\\[\\] = ")
string(REGEX MATCHALL "[0-9]+" ZENTREL_ICON_SIZES "${ICON_SIZES_LINE}")

zentrel_install_layout(plain ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATADIR}/zentrel
                       zentrel-launch)
zentrel_install_layout(deb games lib/games/zentrel share/games/zentrel zentrel EXCLUDE_FROM_ALL)
# What Debian asks of every package: the copyright and the changelog.
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${PACKAGING_OUT}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zentrel COMPONENT deb EXCLUDE_FROM_ALL)
