#!/bin/sh
# verificar over a folder of damaged tables: every file is reported with its line and reason,
# and the exit status says something is wrong. Usage: check_damaged.sh KELVORA_DADOS FOLDER
set -u
tool=$1
folder=$2
report=$("$tool" verificar "$folder")
status=$?
printf '%s\n' "$report"
files=$(ls "$folder"/*.xml | wc -l)
errors=$(printf '%s\n' "$report" | grep -c '^ERRO: ')
if [ $status -ne 1 ]; then
    echo "FALHA: verificar terminou com $status, esperado 1"
    exit 1
fi
if [ "$errors" -ne "$files" ]; then
    echo "FALHA: $errors erros para $files arquivos"
    exit 1
fi
printf '%s\n' "$report" | grep -qF 'ERRO: bad-integer.xml, linha 8: valor inválido para o campo ID (tipo i4): "dois"' || {
    echo "FALHA: falta a linha de bad-integer.xml"
    exit 1
}
"$tool" exportar "$folder/bad-date.xml" > /dev/null 2>&1 && { echo "FALHA: exportar aceitou um arquivo com defeito"; exit 1; }
exit 0
