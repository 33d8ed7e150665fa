# Compile settings every target of the project links (quiravel_settings), for
# the program's build and for the fuzz build alike. Includes name the folder
# of the library they come from ("platform/core/uRegional.h"), from the
# project's root; generated headers sit in the same tree under the build
# folder (QUIRAVEL_GERADOS, set by the includer: "resources/versao.h").
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH QUIRAVEL_RAIZ)
# Where the systems differ, a module has one file per system beside its shared
# header, in the folder named for the system (platform/core/posix/…,
# platform/core/win/…); this is the folder built, for the program's build and
# the fuzz build alike.
if(WIN32)
    set(PASTA_SISTEMA win)
else()
    set(PASTA_SISTEMA posix)
endif()
add_library(quiravel_settings INTERFACE)
target_compile_features(quiravel_settings INTERFACE cxx_std_20)
target_include_directories(quiravel_settings INTERFACE
    ${QUIRAVEL_RAIZ} ${QUIRAVEL_GERADOS})
# Warnings on for every compiler; the sources hold UTF-8 Portuguese.
target_compile_options(quiravel_settings INTERFACE
    $<$<AND:$<COMPILE_LANGUAGE:CXX>,$<CXX_COMPILER_ID:GNU,Clang,AppleClang>>:-Wall -Wextra -Wpedantic>
    $<$<AND:$<COMPILE_LANGUAGE:CXX>,$<CXX_COMPILER_ID:MSVC>>:/W4 /utf-8>)
target_compile_definitions(quiravel_settings INTERFACE
    QT_NO_CAST_FROM_ASCII
    QT_NO_CAST_TO_ASCII
    QT_NO_CAST_FROM_BYTEARRAY
    QT_NO_URL_CAST_FROM_STRING
    QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
    QT_NO_FOREACH
    QT_STRICT_ITERATORS
    QT_USE_QSTRINGBUILDER
    QT_DISABLE_DEPRECATED_BEFORE=0x060400)
