#!/usr/bin/env bash
# Installs what the program needs, builds Quiravel and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target Quiravel
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Quiravel foi compilado em build/default/app/Quiravel, mas não há tela gráfica" >&2
    echo "(DISPLAY e WAYLAND_DISPLAY estão vazios). Rode ./run.sh numa sessão gráfica," >&2
    echo "ou, sem tela, dentro do Xvfb (pacote xvfb): xvfb-run -a ./run.sh" >&2
    exit 1
fi
exec build/default/app/Quiravel
