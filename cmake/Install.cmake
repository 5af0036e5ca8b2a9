# What `cmake --install` puts into the prefix, and the Debian package CPack makes of it.
include(GNUInstallDirs)

set(install_data ${CMAKE_SOURCE_DIR}/resources/install)
foreach(program IN ITEMS velmar velmar-cli)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()
install(FILES ${install_data}/org.velmar.Velmar.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${install_data}/velmar.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(FILES ${install_data}/org.velmar.Velmar.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${install_data}/org.velmar.Velmar.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The package's maintainer, also named in its changelog.
set(VELMAR_MAINTAINER "Velmar developers <velmar@example.org>" CACHE STRING "Maintainer of the package")

# Man pages and the changelog compressed, reproducibly (no name or time stamp in the gzip header).
find_program(GZIP gzip REQUIRED)
configure_file(${install_data}/changelog.in ${CMAKE_BINARY_DIR}/install/changelog @ONLY)
set(compressed)
foreach(source IN ITEMS ${install_data}/velmar.1 ${install_data}/velmar-cli.1 ${CMAKE_BINARY_DIR}/install/changelog)
  get_filename_component(name ${source} NAME)
  set(target ${CMAKE_BINARY_DIR}/install/${name}.gz)
  add_custom_command(OUTPUT ${target} COMMAND ${GZIP} -9 -n -c ${source} > ${target} DEPENDS ${source}
                     COMMENT "Compressing ${name}")
  list(APPEND compressed ${target})
endforeach()
add_custom_target(compressed_install_files ALL DEPENDS ${compressed})
install(FILES ${CMAKE_BINARY_DIR}/install/velmar.1.gz ${CMAKE_BINARY_DIR}/install/velmar-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/install/changelog.gz ${install_data}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmar)
set(CPACK_PACKAGE_VENDOR Velmar)
set(CPACK_PACKAGE_CONTACT "${VELMAR_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELMAR_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Vector editor for isometric technical illustration")
set(CPACK_PACKAGE_DESCRIPTION "Velmar draws paths, rectangles, ellipses and texts flat and maps them onto
the left, right or top face of an isometric view, wraps them around a
cylinder or turns them in a plane of isometric space. It edits nodes,
generates polygons, circles, sines and spirals, and exports SVG, EMF, PDF
documents, PNG pictures and an exchange format. The interface is German.
.
The package holds the editor velmar and velmar-cli, which runs the same
engine in scripts without a display.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
# The libraries the programs link come from the package dependencies dpkg-shlibdeps finds.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The metric fonts the texts are measured with and Qt's SVG plugin, which draws the window's icon,
# are found by no library link.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libqt6svg6")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, shared-mime-info, desktop-file-utils, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
