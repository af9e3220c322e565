#!/bin/sh
# Runs "kelvora-calc ferias" as a user would, over the installation's tables and rules, and
# checks its figures (worked by hand in the comments) and its refusals of bad input.
calc="$1"
conf="$2/conf"
failures=0

# expect "ARGS" "field;value" ... : every line must be in the CSV output.
expect() {
  args="$1"; shift
  # shellcheck disable=SC2086
  out=$("$calc" ferias --conf "$conf" $args --csv) || {
    echo "FALHOU: $args saiu com erro"; failures=$((failures + 1)); return; }
  for line in "$@"; do
    if ! printf '%s\n' "$out" | grep -qx "$line"; then
      echo "FALHOU: $args: esperado '$line', saída:"; printf '%s\n' "$out"
      failures=$((failures + 1))
    fi
  done
}

refuse() {
  err=$("$calc" "$@" 2>&1 >/dev/null); status=$?
  if [ "$status" -ne 2 ] || [ -z "$err" ]; then
    echo "FALHOU: '$*' deveria sair com 2 e uma mensagem (saiu com $status: $err)"
    failures=$((failures + 1))
  fi
}

# 30 days from 07/07/2025: 25 in July, 5 in August. The INSS of each month is the table applied
# once to the month's total (salary days + vacation days): 205,90 + 44,00. IRRF base 2933,33 less
# the simplified discount 607,20: no tax. Paid two days before the start.
expect "--admissao 2024-03-01 --inicio 2025-07-07 --salario 2200,00" \
  "ferias;2200,00" "dobro;0,00" "um_terco;733,33" "abono;0,00" "adiant13;0,00" "inss;249,90" \
  "irrf_base;2326,13" "irrf;0,00" "liquido;2683,43" "data_recibo;05/07/2025"
# With the abono (20 days of rest, all in July; the abono out of the INSS and IRRF bases) and
# the thirteenth advance: 12 months of 2025 count, 2200,00 × 12 ÷ 24.
expect "--admissao 2024-03-01 --inicio 2025-07-07 --salario 2200,00 --abono --adiantamento13" \
  "ferias;1466,67" "um_terco;488,89" "abono;977,77" "adiant13;1100,00" "inss;164,94"
# Late: from 09/02/2026 the last 10 days pass the concession end (28/02/2026): paid twice.
expect "--admissao 2024-03-01 --inicio 2026-02-09 --salario 2200,00" "dobro;733,33" "ferias;2933,33"

# A split: 14 days from 07/07/2025 (all in July: 2200 × 14 ÷ 30 = 1 026,67), then the 16 left from
# 01/09/2025 as the second period.
expect "--admissao 2024-03-01 --inicio 2025-07-07 --salario 2200,00 --dias 14" "dias;14" "ferias;1026,67" \
  "um_terco;342,22"
expect "--admissao 2024-03-01 --inicio 2025-09-01 --salario 2200,00 --dias 16 --periodo 2" "dias;16" \
  "ferias;1173,33"
# No period of 14 days (8 now, 12 later with the abono); a third period; more days than due;
# before 02/06/2015 one period only.
refuse ferias --conf "$conf" --admissao 2024-03-01 --inicio 2025-07-07 --salario 2200,00 --dias 8 --abono
refuse ferias --conf "$conf" --admissao 2024-03-01 --inicio 2025-07-07 --salario 2200,00 --dias 14 --periodo 3
refuse ferias --conf "$conf" --admissao 2024-03-01 --inicio 2025-07-07 --salario 2200,00 --dias 31
refuse ferias --conf "$conf" --admissao 2024-03-01 --inicio 2025-07-07 --salario 2200,00 --dias 25 --abono
refuse ferias --conf "$conf" --admissao 2013-03-01 --inicio 2014-07-07 --salario 2200,00 --dias 14

refuse ferias --conf "$conf" --admissao 2024-03-01 --inicio 2025-07-06 --salario 2200,00
refuse ferias --conf "$conf" --admissao 2024-03-01 --inicio 2025-13-07 --salario 2200,00
refuse ferias --conf "$conf" --admissao 2024-03-01 --salario 2200,00
refuse ferias --conf "$conf" --admissao 2024-03-01 --inicio 2025-12-01 --salario 2200,00 --adiantamento13
refuse ferias --conf "$conf" --admissao 2024-03-01 --inicio 2025-07-07 --salario dois

# Part-time, 20 hours a week: the period earns 14 days, the abono sells 4, 10 of rest
# (1100,00 × 10 ÷ 30 = 366,67); more than 14 days, or more than 44 hours a week, refused.
expect "--admissao 2024-03-01 --inicio 2025-07-07 --salario 1100,00 --horas-semana 20 --abono" "dias;10" \
  "ferias;366,67" "um_terco;122,22"
expect "--admissao 2024-03-01 --inicio 2025-07-07 --salario 1100,00 --horas-semana 22,5" "dias;18" "ferias;660,00"
refuse ferias --conf "$conf" --admissao 2024-03-01 --inicio 2025-07-07 --salario 1100,00 --horas-semana 20 --dias 15
refuse ferias --conf "$conf" --admissao 2024-03-01 --inicio 2025-07-07 --salario 1100,00 --horas-semana 50
refuse ferias --conf "$conf" --admissao 2025-08-01 --inicio 2025-07-07 --salario 2200,00
# Before the first acquisition period is complete (01/09/2024 to 31/08/2025) there is no vacation.
refuse ferias --conf "$conf" --admissao 2024-09-01 --inicio 2025-07-07 --salario 2200,00

# The calculation writes nothing: with no writable folder anywhere (a folder under a file cannot
# exist) it answers the same.
nowhere=/dev/null/kelvora
out=$(TMPDIR=$nowhere HOME=$nowhere XDG_DATA_HOME=$nowhere XDG_CONFIG_HOME=$nowhere \
      "$calc" ferias --conf "$conf" --admissao 2024-03-01 --inicio 2025-07-07 --salario 2200,00 --csv)
printf '%s\n' "$out" | grep -qx "inss;249,90" || {
  echo "FALHOU: sem pasta gravável"; printf '%s\n' "$out"; failures=$((failures + 1)); }

text=$("$calc" ferias --conf "$conf" --admissao 2024-03-01 --inicio 2025-07-07 --salario 2200,00)
printf '%s\n' "$text" | grep -q "^INSS: 249,90$" || { echo "FALHOU: saída de texto"; printf '%s\n' "$text"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "kelvora-calc ferias: todos os casos conferem"
[ "$failures" -eq 0 ]
