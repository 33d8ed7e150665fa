# The Qt for Windows that Quiravel.exe is built with (scripts/qt-windows.sh
# builds it once from Debian's source): its version and its folder are written
# here alone. The folder lies in the cache folder, $QUIRAVEL_CACHE or else
# ~/.cache/quiravel.
#   - A configure for Windows (the windows preset) includes this file from the
#     root CMakeLists.txt: it looks for Qt in that folder and takes the host
#     tools (moc, rcc, uic) from the machine's own Qt of the same version.
#   - The scripts ask with "cmake -P cmake/QtWindows.cmake", which prints three
#     lines: the version, the cache folder and the Qt folder.
set(QUIRAVEL_QT_WINDOWS_VERSAO 6.4.2)
if("$ENV{QUIRAVEL_CACHE}" STREQUAL "")
    set(QUIRAVEL_CACHE "$ENV{HOME}/.cache/quiravel")
else()
    set(QUIRAVEL_CACHE "$ENV{QUIRAVEL_CACHE}")
endif()
set(QUIRAVEL_QT_WINDOWS "${QUIRAVEL_CACHE}/qt-${QUIRAVEL_QT_WINDOWS_VERSAO}-win64-static")

if(CMAKE_SCRIPT_MODE_FILE)
    foreach(linha IN ITEMS "${QUIRAVEL_QT_WINDOWS_VERSAO}" "${QUIRAVEL_CACHE}" "${QUIRAVEL_QT_WINDOWS}")
        execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${linha}")
    endforeach()
    return()
endif()

if(NOT EXISTS "${QUIRAVEL_QT_WINDOWS}/.quiravel-complete" AND NOT Qt6_DIR)
    message(FATAL_ERROR "The Qt for Windows is not in ${QUIRAVEL_QT_WINDOWS}: "
        "scripts/qt-windows.sh builds it there (./windows.sh runs it).")
endif()
list(APPEND CMAKE_PREFIX_PATH "${QUIRAVEL_QT_WINDOWS}")
# The SQLite that the static SQL driver was built with lies in the same folder
# (scripts/qt-windows.sh); the driver's own package looks for it.
set(SQLite3_INCLUDE_DIR "${QUIRAVEL_QT_WINDOWS}/include" CACHE PATH "SQLite for Windows")
set(SQLite3_LIBRARY "${QUIRAVEL_QT_WINDOWS}/lib/libsqlite3.a" CACHE FILEPATH "SQLite for Windows")
# The machine's Qt says where it lives (no multiarch folder written here).
find_program(QUIRAVEL_QTPATHS NAMES qtpaths6 qtpaths REQUIRED)
execute_process(COMMAND ${QUIRAVEL_QTPATHS} --query QT_VERSION
    OUTPUT_VARIABLE versao_host OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(NOT versao_host STREQUAL QUIRAVEL_QT_WINDOWS_VERSAO)
    message(FATAL_ERROR "The machine's Qt is ${versao_host}; the Qt for Windows is "
        "${QUIRAVEL_QT_WINDOWS_VERSAO}, and its host tools must be of the same version.")
endif()
execute_process(COMMAND ${QUIRAVEL_QTPATHS} --query QT_HOST_PREFIX
    OUTPUT_VARIABLE prefixo_host OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${QUIRAVEL_QTPATHS} --query QT_HOST_LIBS
    OUTPUT_VARIABLE bibliotecas_host OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(QT_HOST_PATH "${prefixo_host}" CACHE PATH "The machine's own Qt, whose tools build for Windows")
set(QT_HOST_PATH_CMAKE_DIR "${bibliotecas_host}/cmake" CACHE PATH
    "The CMake packages of the machine's own Qt")
