#!/usr/bin/env bash
# Remakes the window's pictures in resources/ from resources/fonte/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/compilar-alvo.sh
compilar_alvo desenhar_figuras
QT_QPA_PLATFORM=offscreen "$build/resources/desenhar_figuras" resources
