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
