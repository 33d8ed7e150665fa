#!/usr/bin/env bash
# Installs the Debian packages of the lists given (one package a line, # for
# comments) that are not installed yet; with no list, those the program needs
# (scripts/packages.txt). Does nothing when everything is already there.
#   scripts/setup.sh                                          the program
#   scripts/setup.sh scripts/packages.txt scripts/packages-test.txt   and its tests
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/como-root.sh"
[ $# -gt 0 ] || set -- "$here/packages.txt"

missing=()
for list in "$@"; do
    while read -r pkg; do
        pkg=${pkg%%#*}
        pkg=$(echo "$pkg" | xargs)
        [ -n "$pkg" ] || continue
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done <"$list"
done

[ ${#missing[@]} -eq 0 ] && exit 0
instalar_pacotes "${missing[@]}"
