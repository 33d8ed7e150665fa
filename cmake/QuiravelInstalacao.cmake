# What `cmake --install` puts on a Linux system, the layout of the Debian
# package (./debian.sh): the executable in a folder of its own, beside the
# marker that tells it it is an installed copy (its settings and register then
# live in the user's ~/.config/quiravel/, never beside it). The lower-case
# command on the PATH is a link to it, made by the package (debian/quiravel.links):
# the window caption comes from the executable's own name, so the file itself
# stays "Quiravel".
include(GNUInstallDirs)
set(QUIRAVEL_PASTA_PROGRAMA lib/quiravel)

install(TARGETS Quiravel RUNTIME DESTINATION ${QUIRAVEL_PASTA_PROGRAMA})
# The register's code, which the executable loads from beside itself the
# first time it needs the register (registro/uFabricaRegistroSqlite.h).
install(TARGETS quiravel_registro_sqlite_modulo LIBRARY DESTINATION ${QUIRAVEL_PASTA_PROGRAMA})

file(CONFIGURE OUTPUT ${QUIRAVEL_GERADOS}/quiravel.instalado CONTENT
"Este arquivo marca uma cópia instalada do Quiravel: as configurações e o
registro de notas ficam em ~/.config/quiravel/, e não nesta pasta.
")
install(FILES ${QUIRAVEL_GERADOS}/quiravel.instalado DESTINATION ${QUIRAVEL_PASTA_PROGRAMA})

# The manual page of the command.
install(FILES ${PROJECT_SOURCE_DIR}/resources/linux/quiravel.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The desktop menu's entry, its icon in the hicolor theme at each size drawn
# by scripts/desenhar-figuras.sh, and the AppStream metadata of the software
# centres.
set(QUIRAVEL_LINUX ${PROJECT_SOURCE_DIR}/resources/linux)
install(FILES ${QUIRAVEL_LINUX}/br.com.quiravel.Quiravel.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUIRAVEL_LINUX}/br.com.quiravel.Quiravel.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(lado 16 22 24 32 48 64 128 256)
    install(FILES ${QUIRAVEL_LINUX}/icones/${lado}x${lado}/quiravel.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${lado}x${lado}/apps)
endforeach()
