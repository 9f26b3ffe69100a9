#!/usr/bin/env bash
# Installs what is missing, builds, creates the demo year in ./demo and prints its first statement.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/pacotes.sh
bash scripts/compila.sh
export LC_ALL=pt_BR.UTF-8 LANG=pt_BR.UTF-8
pasta="${1:-$PWD/demo}"
rm -rf "$pasta"
build/bin/ensino demo --pasta "$pasta"

# The desktop program on the demo year, started through the suite stand-in: on this machine's
# display, or under Xvfb when asked (ENSINO_XVFB=1: a Quadro 1 run is captured into
# "$pasta/capturas" and the program ends). Without a display the PDFs above are the result.
if [ -n "${DISPLAY:-}" ] || [ "${ENSINO_XVFB:-}" = 1 ]; then
  bash scripts/programa.sh "$pasta"
else
  echo "Sem tela (DISPLAY vazio): os demonstrativos em PDF estão em $pasta. Para ver o programa sob Xvfb: ENSINO_XVFB=1 bash scripts/demo.sh"
fi
