#!/bin/sh
# Runs "kelvora-calc decimo" as a user would, over the installation's tables and rules, and checks
# the figures worked by hand and the refusals of bad input.
calc="$1"
conf="$2/conf"
failures=0

# expect "ARGS" "field;value" ... : every line must be in the CSV output.
expect() {
  args="$1"; shift
  out=$("$calc" decimo --conf "$conf" $args --csv) || {
    echo "FALHOU: $args saiu com erro"; failures=$((failures + 1)); return; }
  for line in "$@"; do
    if ! printf '%s\n' "$out" | grep -qx "$line"; then
      echo "FALHOU: $args: esperado '$line', saída:"; printf '%s\n' "$out"
      failures=$((failures + 1))
    fi
  done
}

# refuse ARGS... : exit status 2 and a message on standard error.
refuse() {
  err=$("$calc" decimo --conf "$conf" "$@" 2>&1 >/dev/null); status=$?
  if [ "$status" -ne 2 ] || [ -z "$err" ]; then
    echo "FALHOU: 'decimo $*' deveria sair com 2 e uma mensagem (saiu com $status: $err)"
    failures=$((failures + 1))
  fi
}

# 2025, admitted on 18 March: March has 14 days of contract and does not count (9 months). INSS
# progressive on 1 650,00 (113,85 + 11,88); employer 8 %; the thirteenth's DAE due 20/01/2026.
expect "--ano 2025 --salario 2200,00 --admissao 2025-03-18 --parcela1 2025-11-28" \
  "meses;9" "bruto;1650,00" "parcela1;825,00" "parcela2;825,00" "inss;125,73" "inss_empregador;132,00" \
  "irrf;0,00" "liquido;699,27" "vencimento_guia;20/01/2026"
# Admitted on 17 March: 15 days, March counts.
expect "--ano 2025 --salario 2200,00 --admissao 2025-03-17" "meses;10" "bruto;1833,33" "parcela1;0,00" \
  "parcela2;1833,33"
# 2011 under the GPS: 11 % and 12 % of 3 000,00; IRRF 15 % × 2 670,00 − 293,58; GPS due 20 December.
expect "--ano 2011 --salario 3000,00 --parcela1 2011-11-30" "meses;12" "parcela1;1500,00" "inss;330,00" \
  "inss_empregador;360,00" "irrf;106,92" "liquido;1063,08" "vencimento_guia;20/12/2011"
# 2026: the reduction takes the IRRF of a 4 000,00 thirteenth away; one dependant on 2011's.
expect "--ano 2026 --salario 4000,00" "inss;368,61" "irrf;0,00"
expect "--ano 2011 --salario 3000,00 --dependentes 1" "irrf;83,30"

refuse --ano 2025 --salario 2200,00 --parcela1 2025-12-05
refuse --ano 2025 --salario 2200,00 --parcela1 2025-11-31
refuse --ano 2025 --salario abc
refuse --ano 25 --salario 2200,00
refuse --ano 2025 --salario 2200,00 --admissao 2026-01-10
refuse --salario 2200,00

# The calculation writes nothing: with no writable folder anywhere (a folder under a file cannot
# exist) it answers the same.
nowhere=/dev/null/kelvora
out=$(TMPDIR=$nowhere HOME=$nowhere XDG_DATA_HOME=$nowhere XDG_CONFIG_HOME=$nowhere \
      "$calc" decimo --conf "$conf" --ano 2011 --salario 3000,00 --parcela1 2011-11-30 --csv)
printf '%s\n' "$out" | grep -qx "irrf;106,92" || {
  echo "FALHOU: sem pasta gravável"; printf '%s\n' "$out"; failures=$((failures + 1)); }

if [ "$failures" -ne 0 ]; then echo "$failures falha(s)"; exit 1; fi
echo "kelvora-calc decimo: tudo certo"
