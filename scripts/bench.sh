#!/usr/bin/env bash
# Benchmark of the statements: builds (or reuses) a demo year of N journal rows and prints, for each
# available statement run over the whole year, its time as a multiple of one full read of the
# journal measured in the same process, and its peak memory; then the same multiple for the account
# consultation without filters (every group of the journal), and the month by month trend of the
# indices ("ensino indices --mensal" up to 31/12) as a multiple of one Quadro 8 run, and the reading of
# the entries behind one amount ("ensino origem": a revenue of Quadro 1, an expense line of Quadro 3)
# as a multiple of one full read of the journal.
#
#   bash scripts/bench.sh [N]        N journal rows, 1000000 when not given
#
# The demo year is kept in build/bench/demo-N for later runs.
set -euo pipefail
cd "$(dirname "$0")/.."
linhas="${1:-1000000}"
bash scripts/compila.sh >/dev/null
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen

pasta="$PWD/build/bench/demo-$linhas"
if [ ! -f "$pasta/VEXA.INI" ]; then
  rm -rf "$pasta"
  echo "Criando o exercício de demonstração com $linhas lançamentos em $pasta ..."
  build/bin/ensino demo --pasta "$pasta" --lancamentos "$linhas" >/dev/null
fi
ano=$(sed -n 's/^Ano *= *//p' "$pasta/VEXA.INI" | tr -d '\r')
ano="${ano:-2022}"

printf '%-10s %12s %14s %10s %14s\n' "Quadro" "Tempo (s)" "Diário (s)" "Múltiplo" "Memória (MB)"
for quadro in 1 2 3 4 5 5.1 6 7 8; do
  set +e
  saida=$(build/bin/ensino quadro "$quadro" --ini "$pasta/VEXA.INI" --de "01/01/$ano" --ate "31/12/$ano" --perfil 2>&1)
  codigo=$?
  set -e
  [ "$codigo" = 2 ] && continue # not available in this version
  if [ "$codigo" != 0 ]; then
    echo "Quadro $quadro falhou:" >&2
    echo "$saida" >&2
    exit 1
  fi
  leitura=$(sed -n 's/^Leitura completa do diário: .* em \([0-9.,]*\) s\.$/\1/p' <<<"$saida")
  resumo=$(sed -n 's/^Tempo do quadro: \([0-9.,]*\) s = \([0-9.,]*\) × .*memória máxima: \([0-9.,]*\) MB\.$/\1 \2 \3/p' <<<"$saida")
  read -r tempo multiplo memoria <<<"$resumo"
  printf '%-10s %12s %14s %10s %14s\n' "$quadro" "$tempo" "$leitura" "$multiplo" "$memoria"
  [ "$quadro" = 8 ] && tempo8="$tempo"
done

saida=$(build/bin/ensino consulta --ini "$pasta/VEXA.INI" --tempo)
resumo=$(sed -n 's/^Consulta: .* em \([0-9.,]*\) s (\([0-9.,]*\) × uma leitura completa do diário de \([0-9.,]*\) s)$/\1 \2 \3/p' <<<"$saida")
read -r tempo multiplo leitura <<<"$resumo"
printf '%-10s %12s %14s %10s %14s\n' "Consulta" "$tempo" "$leitura" "$multiplo" "-"

saida=$(build/bin/ensino indices --ini "$pasta/VEXA.INI" --ate "31/12/$ano" --mensal)
tempo=$(sed -n 's/^Apurado em \([0-9.,]*\) s (.*$/\1/p' <<<"$saida")
decimal() { tr -d . <<<"$1" | tr , .; } # "1.234,56" -> 1234.56
multiplo=$(awk -v a="$(decimal "$tempo")" -v b="$(decimal "$tempo8")" 'BEGIN { printf "%.1f", a / b }' | tr . ,)
echo "Índices, 12 meses: $tempo s = $multiplo × o Quadro 8 de $tempo8 s (limite: 12)"

# The origin of one amount: its entries read again, against a full read of the journal.
origem() { # quadro linha coluna
  local saida
  if ! saida=$(build/bin/ensino origem --ini "$pasta/VEXA.INI" --de "01/01/$ano" --ate "31/12/$ano" \
                 --quadro "$1" --linha "$2" --coluna "$3" --tempo 2>&1); then
    echo "Origem no Quadro $1 ($2, $3): $(tail -1 <<<"$saida")"
    return
  fi
  echo "Origem no Quadro $1 ($3 de $2): lida em $(sed -n 's/^Origem lida em \(.*\)$/\1/p' <<<"$saida")"
}
origem 1 "SEQ=4;RECEITA=11125001" ACUMULADO
origem 3 "QUADRO=1;SEQ=1;SUBFUNCAO=361;FONGRUPO=01;VINGRUPO=220;VINCODIGO=000;CATEC=3.1.90.11.00" EMPENHADO
