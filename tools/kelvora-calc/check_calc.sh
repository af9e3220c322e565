#!/bin/sh
# Runs kelvora-calc as a user would, over the installation's tables and rules, and checks the
# figures against the published ones (see the law notes) and the refusals of bad input.
calc="$1"
conf="$2/conf"
failures=0

# expect MONTH SALARY "field;value" ... : every line must be in the CSV output.
expect() {
  month="$1"; salary="$2"; shift 2
  out=$("$calc" folha --conf "$conf" --mes "$month" --salario "$salary" --csv) || {
    echo "FALHOU: $month $salary saiu com erro"; failures=$((failures + 1)); return; }
  for line in "$@"; do
    if ! printf '%s\n' "$out" | grep -qx "$line"; then
      echo "FALHOU: $month $salary: esperado '$line', saída:"; printf '%s\n' "$out"
      failures=$((failures + 1))
    fi
  done
}

# refuse ARGS... : exit status 2 and a message on standard error.
refuse() {
  err=$("$calc" "$@" 2>&1 >/dev/null); status=$?
  if [ "$status" -ne 2 ] || [ -z "$err" ]; then
    echo "FALHOU: '$*' deveria sair com 2 e uma mensagem (saiu com $status: $err)"
    failures=$((failures + 1))
  fi
}

# 2025, the minimum wage: every part of the DAE (published figures).
expect 2025-01 1518,00 "salario;1518,00" "inss_empregado;113,85" "inss_empregador;121,44" "gilrat;12,14" \
  "fgts;121,44" "fgts_indenizacao;48,58" "irrf;0,00" "liquido;1404,15" "guia;DAE" "vencimento_guia;20/02/2025"
# Above the ceiling: employer and GILRAT on the ceiling 8.475,55, FGTS on the whole salary; the
# progressive INSS reaches its maximum (121,575 rounds to 121,58).
expect 2026-03 10.000,00 "inss_empregado;988,10" "inss_empregador;678,04" "gilrat;67,80" "fgts;800,00" \
  "fgts_indenizacao;320,00" "irrf_base;9011,90" "irrf;1569,54" "liquido;7442,36"
# 2026: the simplified discount gives less tax than the legal deductions, and the reduction zeroes it.
expect 2026-03 3000,00 "inss_empregado;248,61" "irrf_base;2392,80" "irrf;0,00" "vencimento_guia;20/04/2026"
# The DAE due on the 20th from 03/2024 (a Saturday: the Friday before), on the 7th before.
expect 2024-03 1412,00 "vencimento_guia;19/04/2024"
expect 2024-02 1412,00 "vencimento_guia;07/03/2024"
# 2020: the published maximum contribution.
expect 2020-03 7000,00 "inss_empregado;713,10"
# Before 2015-10: GPS at 12 %, no GILRAT nor indemnity; the GPS due on the 15th, from 2015-06 on the 7th.
expect 2011-03 1500,00 "inss_empregado;135,00" "inss_empregador;180,00" "gilrat;0,00" "fgts;120,00" \
  "fgts_indenizacao;0,00" "irrf;0,00" "liquido;1365,00" "guia;GPS" "vencimento_guia;15/04/2011"
expect 2015-07 1000,00 "guia;GPS" "vencimento_guia;07/08/2015"

# Salário-família. The eSocial example: salary 900,00 with two children of 4 and 7 in 2015 gets two
# quotas of 26,20 (net 900,00 - 72,00 + 52,40) and the DAE of 252,00 less 52,40.
out=$("$calc" folha --conf "$conf" --mes 2015-11 --salario 900,00 --filhos 2 --csv)
for line in "inss_empregado;72,00" "salario_familia;52,40" "liquido;880,40" "total_guia;199,60"; do
  printf '%s\n' "$out" | grep -qx "$line" || { echo "FALHOU: salário-família 2015: esperado '$line'"; printf '%s\n' "$out"; failures=$((failures + 1)); }
done
# 2026: 67,54 per child up to 1.980,38; one cent above, none. The DAE 445,78 less 135,08.
out=$("$calc" folha --conf "$conf" --mes 2026-03 --salario 1621,00 --filhos 2 --csv)
for line in "salario_familia;135,08" "liquido;1634,50" "total_guia;310,70"; do
  printf '%s\n' "$out" | grep -qx "$line" || { echo "FALHOU: salário-família 2026: esperado '$line'"; printf '%s\n' "$out"; failures=$((failures + 1)); }
done
out=$("$calc" folha --conf "$conf" --mes 2026-03 --salario 1980,39 --filhos 2 --csv)
printf '%s\n' "$out" | grep -qx "salario_familia;0,00" || { echo "FALHOU: acima do limite"; printf '%s\n' "$out"; failures=$((failures + 1)); }
# Without children the guide is the whole DAE.
expect 2026-03 1621,00 "salario_familia;0,00" "total_guia;445,78"
refuse folha --conf "$conf" --mes 2026-03 --salario 1621,00 --filhos x
refuse folha --conf "$conf" --mes 2026-03 --salario 1621,00 --filhos 21

refuse folha --conf "$conf" --mes 2026-13 --salario 3000,00
refuse folha --conf "$conf" --mes 2026-03 --salario abc
refuse folha --conf "$conf" --mes 2026-03 --salario 1.50,00
refuse folha --conf "$conf" --mes 2026-03
refuse folha --conf "$conf" --mes 2026-03 --salario 3000,00 --dependentes x
refuse folha --conf "$conf" --pasta /nao/existe --empregado 1 --mes 2026-03
refuse folha --conf "$conf" --mes 2026-03 --salario 3000,00 --desconhecida 1
refuse calcular

# Working time (LC 150): each amount in one chain from the salary, the hour never rounded first.
# 1.621,00 ÷ 220 = 7,368181…: 10 h at 50 % = 110,52; 4 h on a Sunday at 100 % = 58,95; 14 clock
# hours at night = 16 night hours × 20 % = 23,58; their DSR in 03/2026 (26 business days, 5 Sundays)
# 193,046… ÷ 26 × 5 = 37,12.
wt="--horas-extras 10 --horas-extras-100 4 --horas-noturnas 14"
out=$("$calc" folha --conf "$conf" --mes 2026-03 --salario 1621,00 $wt --csv)
for line in "horas_extras_50;110,52" "horas_extras_100;58,95" "adicional_noturno;23,58" "adicional_viagem;0,00" \
            "dsr_variaveis;37,12" "faltas;0,00" "dsr_perdido;0,00" "fgts;148,09"; do
  printf '%s\n' "$out" | grep -qx "$line" || { echo "FALHOU: horas de 03/2026: esperado '$line'"; printf '%s\n' "$out"; failures=$((failures + 1)); }
done

# same_taxes "WORK OPTIONS" SALARY EQUIVALENT: the month with the working-time options has the
# bases, taxes, net and guide of a plain month whose salary is the whole remuneration.
same_taxes() {
  with=$("$calc" folha --conf "$conf" --mes 2026-03 --salario "$2" $1 --csv | grep -E '^(inss_|gilrat|fgts|irrf|liquido|total_guia)')
  plain=$("$calc" folha --conf "$conf" --mes 2026-03 --salario "$3" --csv | grep -E '^(inss_|gilrat|fgts|irrf|liquido|total_guia)')
  [ -n "$with" ] && [ "$with" = "$plain" ] || {
    echo "FALHOU: '$1' sobre $2 deveria tributar como $3:"; printf '%s\n--\n%s\n' "$with" "$plain"; failures=$((failures + 1)); }
}
# 1.621,00 + 110,52 + 58,95 + 23,58 + 37,12 = 1.851,17.
same_taxes "$wt" 1621,00 1851,17
# Absences on Tuesday 10 and Thursday 12 (one week): the pay sheet's two days (1.621,00 × 2 ÷ 31 =
# 104,58) and one rest day (1.621,00 ÷ 30 = 54,03): 1.462,39.
out=$("$calc" folha --conf "$conf" --mes 2026-03 --salario 1621,00 --faltas 10,12 --csv)
for line in "faltas;104,58" "dsr_perdido;54,03" "dsr_variaveis;0,00"; do
  printf '%s\n' "$out" | grep -qx "$line" || { echo "FALHOU: faltas de 03/2026: esperado '$line'"; printf '%s\n' "$out"; failures=$((failures + 1)); }
done
same_taxes "--faltas 10,12" 1621,00 1462,39
# With IRRF: 5.000,00, divisor 200 (25,00 an hour): 10 h at 50 % = 375,00, 8 h of travel at 25 % =
# 50,00, DSR 425,00 ÷ 26 × 5 = 81,73; a Friday absence 161,29 and its rest day 166,67: 5.178,77.
out=$("$calc" folha --conf "$conf" --mes 2026-03 --salario 5000,00 --horas-extras 10 --horas-viagem 8 --divisor 200 \
      --faltas 2026-03-20 --csv)
for line in "horas_extras_50;375,00" "adicional_viagem;50,00" "dsr_variaveis;81,73" "faltas;161,29" "dsr_perdido;166,67" \
            "irrf;64,02"; do
  printf '%s\n' "$out" | grep -qx "$line" || { echo "FALHOU: 5.000,00 com horas: esperado '$line'"; printf '%s\n' "$out"; failures=$((failures + 1)); }
done
same_taxes "--horas-extras 10 --horas-viagem 8 --divisor 200 --faltas 2026-03-20" 5000,00 5178,77
# Hours as 7:30 or 7,5; night hours by the reduced hour: 3,5 clock hours are 4 night hours.
out=$("$calc" folha --conf "$conf" --mes 2026-03 --salario 1621,00 --horas-extras 7:30 --horas-noturnas 3,5 --csv)
printf '%s\n' "$out" | grep -qx "horas_extras_50;82,89" && printf '%s\n' "$out" | grep -qx "adicional_noturno;5,89" || {
  echo "FALHOU: horas 7:30 e 3,5"; printf '%s\n' "$out"; failures=$((failures + 1)); }
refuse folha --conf "$conf" --mes 2026-03 --salario 1621,00 --horas-extras abc
refuse folha --conf "$conf" --mes 2026-03 --salario 1621,00 --horas-extras 0,01
refuse folha --conf "$conf" --mes 2026-03 --salario 1621,00 --horas-noturnas 745
refuse folha --conf "$conf" --mes 2026-03 --salario 1621,00 --divisor 0
refuse folha --conf "$conf" --mes 2026-03 --salario 1621,00 --faltas 15
refuse folha --conf "$conf" --mes 2026-03 --salario 1621,00 --faltas 2026-04-01
refuse folha --conf "$conf" --mes 2026-03 --salario 1621,00 --faltas 10,10
refuse folha --conf "$conf" --mes 2026-03 --salario 1621,00 --faltas 10,,12
# Before LC 150 a household employee's hours were not paid this way.
refuse folha --conf "$conf" --mes 2015-05 --salario 1000,00 --horas-extras 2
# A data folder's month is the stored sheet: typed hours are refused, not ignored.
err=$("$calc" folha --conf "$conf" --pasta /nao/existe --empregado 1 --mes 2026-03 --horas-extras 2 2>&1 >/dev/null)
case "$err" in *"valem só com --salario"*) ;; *) echo "FALHOU: --pasta com horas: $err"; failures=$((failures + 1)) ;; esac

# The text output is for people: labels and "1.234,56".
text=$("$calc" folha --conf "$conf" --mes 2026-03 --salario 10000,00)
printf '%s\n' "$text" | grep -q "^INSS do empregado: 988,10$" || { echo "FALHOU: saída de texto"; printf '%s\n' "$text"; failures=$((failures + 1)); }
printf '%s\n' "$text" | grep -q "^Salário: 10.000,00$" || { echo "FALHOU: saída de texto sem milhar"; failures=$((failures + 1)); }

# Without --conf the tables are read as the program reads them: a table an update put in the
# user's data folder wins over the installed one; --conf names the only folder.
user=$(mktemp -d) || exit 1
trap 'rm -rf "$user"' EXIT
mkdir -p "$user/atualizado/kelvora/conf" "$user/vazio"
{ echo "2027-01;P|1700,00;7,5|3000,00;9|4500,00;12|9000,00;14|"; cat "$conf/Tabela_INSS.dat"; } \
  > "$user/atualizado/kelvora/conf/Tabela_INSS.dat"
# inss: DATA_HOME OPTIONS... : the employee's INSS of 01/2027 on 1.700,00.
inss() {
  home="$1"; shift
  XDG_DATA_HOME="$home" "$calc" folha "$@" --mes 2027-01 --salario 1700,00 --csv | grep '^inss_empregado;'
}
[ "$(inss "$user/atualizado")" = "inss_empregado;127,50" ] || {
  echo "FALHOU: a tabela atualizada na pasta do usuário não foi usada: $(inss "$user/atualizado")"; failures=$((failures + 1)); }
[ "$(inss "$user/vazio")" = "inss_empregado;128,69" ] || {
  echo "FALHOU: sem tabela atualizada, a instalada: $(inss "$user/vazio")"; failures=$((failures + 1)); }
[ "$(inss "$user/atualizado" --conf "$conf")" = "inss_empregado;128,69" ] || {
  echo "FALHOU: --conf deve valer sozinha: $(inss "$user/atualizado" --conf "$conf")"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "kelvora-calc: todos os casos conferem"
[ "$failures" -eq 0 ]
