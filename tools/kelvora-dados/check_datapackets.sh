#!/bin/sh
# Runs kelvora-dados over a folder of real table files: verificar must read every file, and
# exportar must write, for each, a CSV with a byte order mark and one record per row plus the
# header. Usage: check_datapackets.sh KELVORA_DADOS FOLDER
set -u
tool=$1
folder=$2
report=$("$tool" verificar "$folder")
status=$?
printf '%s\n' "$report"
if [ $status -ne 0 ]; then
    echo "FALHA: verificar terminou com $status"
    exit 1
fi
tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
failures=0
files=0
for file in "$folder"/*.xml; do
    files=$((files + 1))
    name=$(basename "$file")
    rows=$(printf '%s\n' "$report" | grep -F "$name: " | sed -n 's/^.*: \([0-9][0-9]*\) registros\{0,1\}, .*$/\1/p')
    if [ -z "$rows" ]; then
        echo "FALHA: $name sem contagem de registros"
        failures=$((failures + 1))
        continue
    fi
    if ! "$tool" exportar "$file" > "$tmp"; then
        echo "FALHA: exportar $name terminou com erro"
        failures=$((failures + 1))
        continue
    fi
    bom=$(head -c 3 "$tmp" | od -An -tx1 | tr -d ' \n')
    # A record ends at a line break outside quotes: where the count of quotes so far is even.
    records=$(awk '{ line = $0; quotes = (quotes + gsub(/"/, "", line)) % 2; if (quotes == 0) n++ } END { print n + 0 }' "$tmp")
    if [ "$bom" != "efbbbf" ] || [ "$records" -ne $((rows + 1)) ]; then
        echo "FALHA: $name: $rows registros, $records linhas CSV (com o cabeçalho), marca $bom"
        failures=$((failures + 1))
    else
        echo "ok: $name: $rows registros, $records registros CSV"
    fi
done
if [ $files -eq 0 ]; then
    echo "FALHA: nenhum arquivo em $folder"
    exit 1
fi
[ $failures -eq 0 ]
