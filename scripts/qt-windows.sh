#!/usr/bin/env bash
# Builds Qt for 64-bit Windows (MinGW-w64, static) from Debian's own
# qt6-base source package, once, into a cache folder outside the checkout;
# the version and the folder are those of cmake/QtWindows.cmake
# (~/.cache/quiravel/qt-<version>-win64-static, or under $QUIRAVEL_CACHE).
# The machine's Linux Qt (the same version) provides the host tools (moc, rcc,
# uic). Prints the install prefix on its last line. Does nothing but print it
# when the build is already there. Takes about an hour on two cores.
# Installs the packages it needs first, unless its caller has just done so
# (QUIRAVEL_PACOTES_PRONTOS=1, as windows.sh does). With --pronto it only
# answers, by its exit code, whether the cached build is there and was made
# with the options and patches of this checkout.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/como-root.sh"
if [ -z "${QUIRAVEL_PACOTES_PRONTOS:-}" ] && [ "${1:-}" != --pronto ]; then
    "$here/setup.sh" "$here/packages.txt" "$here/packages-windows.txt" >&2
fi
{
    read -r version
    read -r cache
    read -r prefix
} < <(cmake -P "$here/../cmake/QtWindows.cmake")
stamp=$prefix/.quiravel-complete

# The very source of the Linux Qt the host tools come from.
debian_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
case $debian_version in
"$version"+*) ;;
*)
    echo "O Qt do Linux é $debian_version; este script espera o $version." >&2
    exit 1
    ;;
esac

# Our own changes to that source (scripts/qt-windows/*.patch, each saying why)
# are applied once, as it is unpacked; the source is unpacked again when they
# change.
correcoes=("$here"/qt-windows/*.patch)
assinatura_correcoes=$(cat "${correcoes[@]}" | sha256sum | cut -d' ' -f1)
# SQLite for the Sql module's driver comes, as in Debian's own Qt, from
# Debian's sqlite3 source: the version of the machine's libsqlite3, its patches
# applied, built with the options Debian builds it with. The source's own tools
# (tclsh) make the one-file amalgamation; MinGW-w64 compiles it into a static
# library that goes into the Qt folder, where Quiravel.exe's build finds it too.
sqlite_version=$(dpkg-query -W -f='${source:Version}' libsqlite3-0)
sqlite_opcoes=(
    -O2 -fno-strict-aliasing
    -DSQLITE_SECURE_DELETE -DSQLITE_ENABLE_COLUMN_METADATA
    -DSQLITE_ENABLE_FTS3 -DSQLITE_ENABLE_FTS3_PARENTHESIS
    -DSQLITE_ENABLE_RTREE=1 -DSQLITE_SOUNDEX=1
    -DSQLITE_ENABLE_UNLOCK_NOTIFY
    -DSQLITE_OMIT_LOOKASIDE=1 -DSQLITE_ENABLE_DBSTAT_VTAB
    -DSQLITE_ALLOW_ROWID_IN_VIEW
    -DSQLITE_ENABLE_UPDATE_DELETE_LIMIT=1
    -DSQLITE_ENABLE_LOAD_EXTENSION
    -DSQLITE_ENABLE_JSON1
    -DSQLITE_LIKE_DOESNT_MATCH_BLOBS
    -DSQLITE_THREADSAFE=1
    -DSQLITE_ENABLE_FTS3_TOKENIZER=1
    -DSQLITE_USE_URI=1
    -DSQLITE_MAX_SCHEMA_RETRY=25
    -DSQLITE_ENABLE_PREUPDATE_HOOK
    -DSQLITE_ENABLE_SESSION
    -DSQLITE_ENABLE_STMTVTAB
    -DSQLITE_MAX_VARIABLE_NUMBER=250000
)

# No OpenGL: a widgets program draws with the raster engine alone. Qt 6.4.2
# keeps its "dynamic OpenGL" on by itself, which the Windows platform plugin
# then fails to build without OpenGL, so it is turned off too. And the plugin
# asked Direct3D 9 for the GPUs before showing each window, for a workaround
# that only OpenGL windows need; our patch skips that without OpenGL (the
# probe alone brings up a whole 3D stack: under Wine, 86 MB of the 142 MB the
# window held). Debian's source has no Wintab header, so tablet events are
# off. Fonts and printing go through GDI: Qt 6.4.2 builds its DirectWrite font
# engine only together with Direct2D, which the program does not use.
opcoes=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=OFF
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_network=OFF -DFEATURE_dbus=OFF
    -DFEATURE_sql=ON -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=ON
    -DFEATURE_sql_odbc=OFF -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF
    -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF -DFEATURE_sql_ibase=OFF
    -DSQLite3_INCLUDE_DIR="$prefix/include"
    -DSQLite3_LIBRARY="$prefix/lib/libsqlite3.a"
    -DFEATURE_testlib=OFF -DFEATURE_concurrent=OFF
    -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF
    -DFEATURE_direct2d=OFF -DFEATURE_directwrite=OFF -DFEATURE_directwrite3=OFF
    -DFEATURE_tabletevent=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF
    -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
)
# The stamp holds the options the cached build was made with: other options
# build again (incrementally, in the same work folder).
receita="$debian_version ${opcoes[*]} correcoes $assinatura_correcoes sqlite3 $sqlite_version ${sqlite_opcoes[*]}"
pronto=""
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$receita" ]; then
    pronto=sim
fi
if [ "${1:-}" = --pronto ]; then
    [ -n "$pronto" ]
    exit
fi
if [ -n "$pronto" ]; then
    echo "$prefix"
    exit 0
fi
# apt-get source needs a deb-src entry; ours lives in a file of its own.
src_list=/etc/apt/sources.list.d/quiravel-deb-src.sources
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ &&
    ! grep -qs '^deb-src' /etc/apt/sources.list; then
    printf '%s\n' 'Types: deb-src' 'URIs: http://deb.debian.org/debian' \
        'Suites: bookworm' 'Components: main' \
        'Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' |
        como_root tee "$src_list" >/dev/null
    como_root apt-get update -qq >&2
fi

work=$cache/qt-$version-work
mkdir -p "$work"
# The changes to the source (above) are applied once, as it is unpacked; the
# source is unpacked again when they change.
src=$(find "$work" -maxdepth 1 -type d -name "qt6-base-$version*" | head -n1)
if [ -n "$src" ] && [ "$(cat "$src/.quiravel-correcoes" 2>/dev/null)" != "$assinatura_correcoes" ]; then
    rm -rf "$src"
    src=""
fi
if [ -z "$src" ]; then
    (cd "$work" && apt-get source -qq "qt6-base=$debian_version") >&2
    src=$(find "$work" -maxdepth 1 -type d -name "qt6-base-$version*" | head -n1)
    for correcao in "${correcoes[@]}"; do
        patch -d "$src" -p1 -s --no-backup-if-mismatch <"$correcao" >&2
    done
    echo "$assinatura_correcoes" >"$src/.quiravel-correcoes"
fi

sqlite_src=$(find "$work" -maxdepth 1 -type d -name "sqlite3-${sqlite_version%%-*}" | head -n1)
if [ -z "$sqlite_src" ]; then
    (cd "$work" && apt-get source -qq "sqlite3=$sqlite_version") >&2
    sqlite_src=$(find "$work" -maxdepth 1 -type d -name "sqlite3-${sqlite_version%%-*}" | head -n1)
fi
rm -f "$stamp"
# What an earlier build installed goes first: a module it had and this one has
# not would stay behind.
rm -rf "$prefix"

sqlite_build=$work/sqlite3-build
if [ ! -f "$sqlite_build/sqlite3.c" ]; then
    mkdir -p "$sqlite_build"
    (cd "$sqlite_build" && "$sqlite_src/configure" --disable-tcl >&2 && make sqlite3.c >&2)
fi
x86_64-w64-mingw32-gcc-posix "${sqlite_opcoes[@]}" -c "$sqlite_build/sqlite3.c" \
    -o "$sqlite_build/sqlite3.o" >&2
mkdir -p "$prefix/include" "$prefix/lib"
rm -f "$prefix/lib/libsqlite3.a"
x86_64-w64-mingw32-gcc-ar-posix rcs "$prefix/lib/libsqlite3.a" "$sqlite_build/sqlite3.o"
install -m 644 "$sqlite_build/sqlite3.h" "$sqlite_src/src/sqlite3ext.h" "$prefix/include/"
cmake -G Ninja -S "$src" -B "$work/build" \
    -DCMAKE_TOOLCHAIN_FILE="$here/../cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH="$(qtpaths6 --query QT_HOST_PREFIX)" \
    -DQT_HOST_PATH_CMAKE_DIR="$(qtpaths6 --query QT_HOST_LIBS)/cmake" \
    "${opcoes[@]}" >&2
cmake --build "$work/build" >&2
cmake --install "$work/build" >&2
echo "$receita" >"$stamp"
echo "$prefix"
