# What `cmake --install` puts where, following the desktop conventions:
# the programs in bin/, the desktop entry, the document types with their
# magic bytes, the icon in the hicolor theme and a man page per program.
# `cpack -G DEB` in the build folder makes a Debian package of the same tree.
include(GNUInstallDirs)

set(zv_packaging ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS zentavo-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${zv_packaging}/man/zentavo-cli.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

if(TARGET zentavo)
  install(TARGETS zentavo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${zv_packaging}/man/zentavo.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${zv_packaging}/zentavo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${zv_packaging}/zentavo-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
          RENAME zentavo.xml)
  install(FILES ${PROJECT_SOURCE_DIR}/src/resources/icons/zentavo.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${zv_packaging}/icons/${size}x${size}/zentavo.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
endif()

set(CPACK_PACKAGE_NAME zentavo)
set(CPACK_PACKAGE_VENDOR "Zentavo")
set(CPACK_PACKAGE_CONTACT "Zentavo <zentavo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive mathematics plotting program (Spanish interface)")
set(CPACK_PACKAGE_DESCRIPTION "Zentavo draws explicit, parametric, implicit and polar curves,\
 surfaces, space curves, recursions, series and differential equations,\
 and zooms, animates and analyses them. Its interface is in Spanish.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY zentavo)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The standard dialogs speak Spanish only with Qt's own translations.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
