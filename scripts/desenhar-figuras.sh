#!/usr/bin/env bash
# Remakes the window's pictures in resources/ from resources/fonte/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset default >/dev/null
cmake --build --preset default --target desenhar_figuras
QT_QPA_PLATFORM=offscreen build/default/resources/desenhar_figuras resources
