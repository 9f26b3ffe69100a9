#!/usr/bin/env bash
# Installs what is missing, builds, starts the Firebird server on loopback and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/pacotes.sh
bash scripts/compila.sh
if [ "$(id -u)" = 0 ]; then
  bash scripts/firebird-servidor.sh
  export ENSINO_EXIGE_SERVIDOR=1
fi
export LC_ALL=pt_BR.UTF-8 LANG=pt_BR.UTF-8 QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
