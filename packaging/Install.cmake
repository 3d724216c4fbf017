# Installing and packaging: the game, its assets, the desktop entry, the icons, the AppStream
# metainfo and the man page, where Debian keeps a game's files. `cpack -G DEB` makes the package.
include(GNUInstallDirs)

set(VELLOMIR_APP_ID org.vellomir.Vellomir)
# Debian puts games in /usr/games and their data in /usr/share/games/<name>.
set(VELLOMIR_INSTALL_BINDIR games)
set(VELLOMIR_INSTALL_DATADIR ${CMAKE_INSTALL_DATAROOTDIR}/games/vellomir)
# The installed game finds its assets from where it stands, whatever the prefix.
file(RELATIVE_PATH VELLOMIR_ASSETS_FROM_BINARY /${VELLOMIR_INSTALL_BINDIR} /${VELLOMIR_INSTALL_DATADIR})
# The window library, the game's own, where Debian keeps a game's private libraries.
set(VELLOMIR_INSTALL_WINDOWDIR lib/games/vellomir)
file(RELATIVE_PATH VELLOMIR_WINDOW_FROM_BINARY /${VELLOMIR_INSTALL_BINDIR} /${VELLOMIR_INSTALL_WINDOWDIR})

function(vellomir_install_rules)
  install(TARGETS vellomir RUNTIME DESTINATION ${VELLOMIR_INSTALL_BINDIR})
  if(TARGET vellomir_window)
    install(TARGETS vellomir_window LIBRARY DESTINATION ${VELLOMIR_INSTALL_WINDOWDIR})
  endif()
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${VELLOMIR_INSTALL_DATADIR})
  if(TARGET generated_assets)
    install(DIRECTORY ${PROJECT_BINARY_DIR}/generated_assets/ DESTINATION ${VELLOMIR_INSTALL_DATADIR}
      PATTERN assetgen.stamp EXCLUDE)
    foreach(size 16 24 32 48 64 128 256)
      install(FILES ${PROJECT_BINARY_DIR}/generated_assets/Icons/Vellomir_${size}.png
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps RENAME ${VELLOMIR_APP_ID}.png)
    endforeach()
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/packaging/vellomir.desktop.in ${PROJECT_BINARY_DIR}/packaging/${VELLOMIR_APP_ID}.desktop @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/vellomir.metainfo.xml.in ${PROJECT_BINARY_DIR}/packaging/${VELLOMIR_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/${VELLOMIR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
  install(FILES ${PROJECT_BINARY_DIR}/packaging/${VELLOMIR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

  # The man page is the game's own --help, so the two never disagree.
  find_program(HELP2MAN help2man)
  if(HELP2MAN)
    set(man ${PROJECT_BINARY_DIR}/packaging/vellomir.6)
    add_custom_command(OUTPUT ${man}.gz
      COMMAND ${HELP2MAN} --no-info --section=6 "--name=a spotlight arcade game of ghosts"
              --include=${PROJECT_SOURCE_DIR}/packaging/vellomir.h2m --output=${man} $<TARGET_FILE:vellomir>
      COMMAND gzip -9nf ${man}
      DEPENDS vellomir ${PROJECT_SOURCE_DIR}/packaging/vellomir.h2m
      COMMENT "Writing the man page from vellomir --help" VERBATIM)
    add_custom_target(man_page ALL DEPENDS ${man}.gz)
    install(FILES ${man}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  else()
    message(STATUS "help2man not found: no man page (scripts/packages.txt lists it)")
  endif()
endfunction()

function(vellomir_package_rules)
  set(CPACK_PACKAGE_NAME vellomir)
  set(CPACK_PACKAGE_VENDOR "Vellomir developers")
  set(CPACK_PACKAGE_CONTACT "Vellomir developers <dev@vellomir.local>")
  set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "spotlight arcade game: light up the ghosts until they vanish")
  set(CPACK_PACKAGE_DESCRIPTION "Drag a spotlight over a dark stage: every ghost that stands in the light loses hit points until it dies. Kills chain into combos, fill a bonus gauge and earn gold for upgrades and stars for dresses that change the light.")
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_STRIP_FILES ON)
  set(CPACK_DEBIAN_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  # The font the game's text is drawn with (all four languages in one face).
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wqy-microhei")
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_GENERATOR DEB)
  include(CPack)
endfunction()
