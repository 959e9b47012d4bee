# cmake --install: the game, the generator and the launcher in bin/, the game
# data (generated at install time, never kept in the sources) in share/zentrel/,
# a desktop entry and the generated icon where desktops look for them.
include(GNUInstallDirs)

install(TARGETS zentrel zentrel-assets RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The launcher finds the data relative to itself, so the install can be moved.
set(ZENTREL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/zentrel)
file(RELATIVE_PATH DATA_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_PREFIX}/${ZENTREL_DATA_DIR})
configure_file(${CMAKE_SOURCE_DIR}/packaging/zentrel-launch.in ${CMAKE_BINARY_DIR}/zentrel-launch @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/zentrel-launch DESTINATION ${CMAKE_INSTALL_BINDIR})

# The data is made once per generator build into the build tree, then copied.
set(INSTALL_DATA ${CMAKE_BINARY_DIR}/install-data)
install(CODE "
  set(stage \"${INSTALL_DATA}\")
  set(generator \"$<TARGET_FILE:zentrel-assets>\")
  if(NOT EXISTS \"\${stage}.done\" OR \"\${generator}\" IS_NEWER_THAN \"\${stage}.done\")
    message(STATUS \"Generating the game data into \${stage}\")
    file(REMOVE_RECURSE \"\${stage}\" \"\${stage}.done\")
    execute_process(COMMAND \"\${generator}\" \"\${stage}\" RESULT_VARIABLE status OUTPUT_QUIET)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR \"zentrel-assets could not generate the game data (status \${status})\")
    endif()
    file(TOUCH \"\${stage}.done\")
  endif()
")
install(DIRECTORY ${INSTALL_DATA}/ DESTINATION ${ZENTREL_DATA_DIR})
install(FILES ${INSTALL_DATA}/graphs/Icon/zentrel.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/zentrel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
