#!/usr/bin/env bash
# Starts the desktop program EnsinoCorvex2022 on a demo year as the suite would: the suite stand-in
# answers the session hand-over, the program gets "ok" as argument 1 and the user's name as
# argument 3. The program is copied next to the year's VEXA.INI (the suite keeps both in one
# folder), so its caption shows the program file's date.
#
#   bash scripts/programa.sh [DEMO_FOLDER]      on this machine's display ($DISPLAY)
#   ENSINO_XVFB=1 bash scripts/programa.sh ...  under Xvfb: the program driven by its capture script
#                                               (tools/captura: a Quadro 1 run and more, one picture
#                                               per step in $ENSINO_CAPTURA, default
#                                               DEMO_FOLDER/capturas), which then ends
#
# The hand-over secrets: $ENSINO_HANDOVER_INI when set; otherwise a private file with fresh random
# values is made in DEMO_FOLDER/.sessao for this run.
set -euo pipefail
cd "$(dirname "$0")/.."
pasta="$(cd "${1:-$PWD/demo}" && pwd)"
[ -f "$pasta/VEXA.INI" ] || { echo "Exercício de demonstração não encontrado em $pasta (rode scripts/demo.sh)." >&2; exit 1; }

sessao="$pasta/.sessao"
mkdir -p "$sessao"
chmod 700 "$sessao"
if [ -z "${ENSINO_HANDOVER_INI:-}" ]; then
  aleatorio() { tr -dc 'A-Z0-9' </dev/urandom | head -c "$1" || true; }
  export ENSINO_HANDOVER_INI="$sessao/handover.ini"
  (umask 077; printf '[handover]\nChave=%s\nChavePadrao=%s\nTextoVerificacao=%s\n' \
    "$(aleatorio 4)" "$(aleatorio 4)" "$(aleatorio 18)" >"$ENSINO_HANDOVER_INI")
fi
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -O "$XDG_RUNTIME_DIR" ]; then
  export XDG_RUNTIME_DIR="$sessao/run"
  mkdir -p "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
fi

programa=EnsinoCorvex2022
[ "${ENSINO_XVFB:-}" = 1 ] && programa=ensino-captura
cp "build/bin/$programa" "$pasta/"
usuario="Usuário Demonstração"
saida_suite="$sessao/suite.log"
build/bin/suite-standin --login DEMO --usuario "$usuario" --codigo 1 --uma-vez >"$saida_suite" 2>&1 &
suite=$!
trap 'kill "$suite" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  grep -q '^escutando ' "$saida_suite" && break
  kill -0 "$suite" 2>/dev/null || { cat "$saida_suite" >&2; exit 1; }
  sleep 0.1
done

if [ "${ENSINO_XVFB:-}" = 1 ]; then
  export ENSINO_CAPTURA="${ENSINO_CAPTURA:-$pasta/capturas}"
  xvfb-run -a -s "-screen 0 1366x768x24" "$pasta/$programa" ok "" "$usuario"
else
  "$pasta/$programa" ok "" "$usuario"
fi
