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

file(CONFIGURE OUTPUT ${QUIRAVEL_GERADOS}/quiravel.instalado CONTENT
"Este arquivo marca uma cópia instalada do Quiravel: as configurações e o
registro de notas ficam em ~/.config/quiravel/, e não nesta pasta.
")
install(FILES ${QUIRAVEL_GERADOS}/quiravel.instalado DESTINATION ${QUIRAVEL_PASTA_PROGRAMA})

# The manual page of the command.
install(FILES ${PROJECT_SOURCE_DIR}/resources/linux/quiravel.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
