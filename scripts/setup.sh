#!/usr/bin/env bash
# Installs the Debian packages listed in scripts/packages.txt (or in the list
# given as argument) that are not installed yet. Runs apt-get as root, or through sudo; does nothing when
# everything is already there.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
list=${1:-$here/packages.txt}

missing=()
while read -r pkg; do
    pkg=${pkg%%#*}
    pkg=$(echo "$pkg" | xargs)
    [ -n "$pkg" ] || continue
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$pkg")
    fi
done <"$list"

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Instalando pacotes que faltam: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
else
    echo "Faltam pacotes (${missing[*]}) e não há como instalá-los: rode como root ou instale o sudo." >&2
    exit 1
fi
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
