#!/usr/bin/env bash
# Runs the cases of Qt's own print dialog that need an X display, where the
# dialog offers a file name, in a virtual one.
# Usage: nome_dialogo_xvfb.sh <test_printing>
set -euo pipefail
programa=$1
source "$(dirname "$0")/../../scripts/xvfb.sh"
xvfb_pid=""
trap 'kill $xvfb_pid 2>/dev/null || true' EXIT
iniciar_xvfb 1280x800x24
DISPLAY=$tela QT_QPA_PLATFORM=xcb "$programa" \
    --gtest_filter='EscolhaImpressora.DialogoDoQtOfereceOArquivoPeloDocumento'
