#!/bin/sh
# Runs "kelvora-calc agenda" and "kelvora-calc conferir" as a user would over a demo data folder:
# the listing in CSV, the calendar file and its second export, the check of the contracts, and the
# refusals of bad input.
calc="$1"
conf="$2/conf"
demo="$3"
failures=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() { echo "FALHOU: $*"; failures=$((failures + 1)); }

"$demo" "$work/dados" 20110705 2 >/dev/null || { echo "FALHOU: make-demo-data"; exit 1; }
run() { "$calc" agenda --conf "$conf" --pasta "$work/dados" --hoje 2026-03-10 "$@"; }

out=$(run --de 2026-03-10 --ate 2026-06-30 --csv) || fail "agenda --csv saiu com erro"
header=$(printf '%s\n' "$out" | head -1)
[ "$header" = "vencimento;empregado;nome;obrigacao;descricao;situacao;custo;acao;id" ] || fail "cabeçalho: $header"
body=$(printf '%s\n' "$out" | tail -n +2)
[ -n "$body" ] || fail "nenhuma obrigação listada"

# Overdue lines first; the others inside the range, in date order.
printf '%s\n' "$body" | awk -F';' '
  { split($1, d, "/"); key = d[3] d[2] d[1] }
  $6 == "vencido" { if (seen) { print "vencido depois de a vencer: " $0; bad = 1 } next }
  $6 == "a vencer" { seen = 1
    if (key < "20260310" || key > "20260630") { print "fora do período: " $0; bad = 1 }
    if (key < last) { print "fora de ordem: " $0; bad = 1 }
    last = key; next }
  { print "situação desconhecida: " $0; bad = 1 }
  END { exit bad }' || fail "ordem ou período das linhas"

# Salaries and guides fall on business days (Monday to Friday; the holidays are the core tests').
printf '%s\n' "$body" | awk -F';' '$4 == "salario" || $4 == "guia" { print $1 }' | while read -r day; do
  iso=$(echo "$day" | awk -F/ '{ print $3 "-" $2 "-" $1 }')
  case $(date -d "$iso" +%u) in 6|7) echo "FALHOU: vencimento num fim de semana: $day"; exit 1 ;; esac
done || failures=$((failures + 1))

# The DAE of 03/2026 is due on Monday 20/04/2026, for each employee.
[ "$(printf '%s\n' "$body" | grep -c '^20/04/2026;[0-9]*;[^;]*;guia;DAE de 03/2026;a vencer;;')" -eq 2 ] ||
  fail "DAE de 03/2026 em 20/04/2026 para os dois empregados"

# The calendar file: one event with one reminder per obligation, the same ids twice.
run --de 2026-03-10 --ate 2026-06-30 --ics "$work/a.ics" >/dev/null || fail "--ics saiu com erro"
run --de 2026-03-10 --ate 2026-06-30 --ics "$work/b.ics" >/dev/null || fail "segunda exportação saiu com erro"
lines=$(printf '%s\n' "$body" | wc -l)
[ "$(grep -c '^BEGIN:VEVENT' "$work/a.ics")" -eq "$lines" ] || fail "eventos no .ics diferem das linhas"
[ "$(grep -c '^BEGIN:VALARM' "$work/a.ics")" -eq "$lines" ] || fail "cada evento deve ter um lembrete"
grep -q '^BEGIN:VCALENDAR' "$work/a.ics" && grep -q '^END:VCALENDAR' "$work/a.ics" || fail "calendário incompleto"
grep '^UID:' "$work/a.ics" | sort > "$work/a.uid"
grep '^UID:' "$work/b.ics" | sort > "$work/b.uid"
cmp -s "$work/a.uid" "$work/b.uid" || fail "a segunda exportação mudou os ids dos eventos"
[ "$(sort -u "$work/a.uid" | wc -l)" -eq "$lines" ] || fail "ids repetidos no .ics"

# refuse ARGS... : exit status 2 and a message on standard error.
refuse() {
  err=$("$calc" agenda --conf "$conf" "$@" 2>&1 >/dev/null); status=$?
  if [ "$status" -ne 2 ] || [ -z "$err" ]; then fail "'agenda $*' deveria sair com 2 e uma mensagem (saiu com $status: $err)"; fi
}
refuse
refuse --pasta /nao/existe
refuse --pasta "$work/dados" --de 2026-02-30
refuse --pasta "$work/dados" --de 2026-03-10 --ate 2026-03-01
refuse --pasta "$work/dados" --ics "$work/nao/existe/agenda.ics"

# The check of the contracts: each line names an employee of the folder, a kind and what to do.
out=$("$calc" conferir --conf "$conf" --pasta "$work/dados" --hoje 2026-03-10 --csv) || fail "conferir --csv saiu com erro"
[ "$(printf '%s\n' "$out" | head -1)" = "empregado;nome;tipo;situacao;o_que_fazer" ] || fail "cabeçalho do conferir"
printf '%s\n' "$out" | tail -n +2 | awk -F';' '
  NF != 5 || $1 !~ /^[12]$/ || $3 == "" || $4 == "" || $5 == "" { print "linha incompleta: " $0; bad = 1 }
  END { exit bad }' || fail "linhas do conferir"
# The demo sheets end in 12/2010: the months since are listed, in one line per employee.
[ "$(printf '%s\n' "$out" | grep -c ';sem-folha;Meses sem folha de pagamento: 01/2011 a 02/2026 (182 meses).;')" -eq 2 ] ||
  fail "meses sem folha de 01/2011 a 02/2026"
one=$("$calc" conferir --conf "$conf" --pasta "$work/dados" --hoje 2026-03-10 --empregado 2 --csv | tail -n +2 | cut -d';' -f1 | sort -u)
[ "$one" = "2" ] || fail "--empregado 2 deveria conferir só o empregado 2 (veio: $one)"
refuse_check() {
  err=$("$calc" conferir --conf "$conf" "$@" 2>&1 >/dev/null); status=$?
  if [ "$status" -ne 2 ] || [ -z "$err" ]; then fail "'conferir $*' deveria sair com 2 e uma mensagem (saiu com $status: $err)"; fi
}
refuse_check
refuse_check --pasta "$work/dados" --empregado 99
refuse_check --pasta "$work/dados" --empregado abc

if [ "$failures" -ne 0 ]; then echo "$failures falha(s)"; exit 1; fi
echo "kelvora-calc agenda e conferir: tudo certo"
