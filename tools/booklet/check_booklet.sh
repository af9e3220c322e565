#!/usr/bin/env bash
# The booklet made by the build: a PDF with at least one sheet per task of the manual (the
# headings marked class="tarefa"), where each task's title opens a sheet of its own, and the
# questions and answers after them. Every picture the manual shows exists in the installed help
# folder (the build's captures took it).
set -euo pipefail
pdf=$1
manual=$2
helpdir=$3
falha() { echo "FALHOU: $*" >&2; exit 1; }

[ -s "$pdf" ] || falha "a cartilha $pdf não existe"
command -v pdfinfo >/dev/null || falha "pdfinfo não está instalado (pacote poppler-utils)"
pages=$(pdfinfo "$pdf" | sed -n 's/^Pages: *//p')
[ -n "$pages" ] || falha "pdfinfo não leu $pdf"

mapfile -t titles < <(iconv -f CP1252 -t UTF-8 "$manual" | sed -n 's/.*<h2 class="tarefa"[^>]*>\(.*\)<\/h2>.*/\1/p')
[ "${#titles[@]}" -ge 13 ] || falha "o manual tem só ${#titles[@]} tarefas"
[ "$pages" -ge "${#titles[@]}" ] || falha "$pages páginas para ${#titles[@]} tarefas"

# The first line of text of each sheet.
declare -A first
for ((p = 1; p <= pages; p++)); do
  first[$p]=$(pdftotext -f "$p" -l "$p" -layout "$pdf" - | sed -n '/[^[:space:]]/{s/^[[:space:]]*//;s/[[:space:]]*$//;p;q}')
done
for title in "${titles[@]}"; do
  found=0
  for ((p = 1; p <= pages; p++)); do
    if [ "${first[$p]}" = "$title" ]; then found=1; break; fi
  done
  [ $found -eq 1 ] || falha "nenhuma página começa com \"$title\""
done
text=$(pdftotext "$pdf" -)
grep -q "Perguntas e respostas do empregador" <<<"$text" || falha "faltam as perguntas e respostas"
mapfile -t pictures < <(grep -o 'img src="[^"]*"' "$manual" | sed 's/img src="\(.*\)"/\1/')
[ "${#pictures[@]}" -gt 0 ] || falha "o manual não mostra nenhuma figura"
for picture in "${pictures[@]}"; do
  [ -s "$helpdir/$picture" ] || falha "a figura $helpdir/$picture não foi tirada"
done
echo "ok: $pages páginas, ${#titles[@]} tarefas"
