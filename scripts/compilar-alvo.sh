# Builds one target for the scripts that make the README's pictures. Source it
# from the project's root, then:
#   compilar_alvo ALVO
#       configures the build folder if it is not yet (build/default with the
#       default preset, or the configured folder named by QUIRAVEL_BUILD) and
#       builds ALVO there, so that a program older than its sources is built
#       again; sets build to the folder.

compilar_alvo() {
    build=${QUIRAVEL_BUILD:-build/default}
    if [ ! -f "$build/build.ninja" ]; then
        cmake --preset default >/dev/null
    fi
    cmake --build "$build" --target "$1" >&2
}
