#!/bin/sh
# Runs "kelvora-calc rescisao" as a user would, over the installation's tables and rules, and
# checks the figures of the termination and the refusals of bad input.
calc="$1"
conf="$2/conf"
failures=0

# expect "ARGS" "field;value" ... : every line must be in the CSV output.
expect() {
  args="$1"; shift
  # shellcheck disable=SC2086
  out=$("$calc" rescisao --conf "$conf" $args --csv) || {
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
  err=$("$calc" rescisao --conf "$conf" "$@" 2>&1 >/dev/null); status=$?
  if [ "$status" -ne 2 ] || [ -z "$err" ]; then
    echo "FALHOU: '$*' deveria sair com 2 e uma mensagem (saiu com $status: $err)"
    failures=$((failures + 1))
  fi
}

# 2024, dismissed without cause after 4 years and 5 months, notice paid: 42 days, paid in 10
# days, no IRRF on the vacations, the 3,2 % fund to the employee.
expect "--admissao 2020-02-10 --data 2024-07-15 --codigo 12 --salario 2000,00" \
  "afastamento;15/07/2024" "aviso_dias;42" "aviso_previo;2800,00" "saldo_salario;1000,00" "decimo_avos;7" \
  "decimo;1166,67" "decimo_aviso;166,67" "ferias_vencidas;0,00" "ferias_dobro;0,00" "ferias_avos;7" \
  "ferias_proporcionais;1166,67" "um_terco;388,89" "inss;75,00" "inss_decimo;87,50" "irrf;0,00" \
  "total_creditos;6688,90" "total_debitos;162,50" "liquido;6526,40" "prazo_pagamento;25/07/2024" \
  "fundo_3_2;empregado"
# 2024, just cause: no thirteenth, no proportional vacation; the due vacation stays.
expect "--admissao 2020-02-10 --data 2024-07-15 --codigo 80 --salario 2000,00 --periodos-vencidos 1" \
  "aviso_dias;0" "decimo_avos;0" "decimo;0,00" "ferias_vencidas;2000,00" "ferias_avos;0" \
  "ferias_proporcionais;0,00" "um_terco;666,67" "fundo_3_2;empregador"
# The agreement: half the notice, the fund half each.
expect "--admissao 2020-02-10 --data 2024-07-15 --codigo AC --salario 2000,00" \
  "aviso_previo;1400,00" "decimo_aviso;166,67" "fundo_3_2;metade"
# May 2011, before the proportional notice: 30 days, the older deadline, no 3,2 % fund.
expect "--admissao 2009-02-10 --data 2011-05-10 --codigo 12 --salario 3000,00 --periodos-vencidos 1" \
  "aviso_dias;30" "aviso_previo;3000,00" "saldo_salario;1000,00" "decimo;1000,00" "decimo_aviso;250,00" \
  "ferias_vencidas;3000,00" "ferias_avos;4" "ferias_proporcionais;1000,00" "um_terco;1333,33" \
  "inss;80,00" "inss_decimo;80,00" "irrf;0,00" "prazo_pagamento;20/05/2011" "fundo_3_2;"
# The day's salary is the month's ÷ 30: 19 days of July are 19/30 of it.
expect "--admissao 2020-02-10 --data 2024-07-19 --codigo 30 --salario 3100,00" "saldo_salario;1963,33"
# A 90-day notice paid from 15/07/2024 runs to 13/10/2024 and completes the period that began on
# 01/08/2023: it is owed in full, and two months of the next one.
expect "--admissao 2003-08-01 --data 2024-07-15 --codigo 12 --salario 2000,00" \
  "aviso_dias;90" "ferias_vencidas;2000,00" "ferias_avos;2" "ferias_proporcionais;333,33"
# The salário-família of the dismissal month (2026: 67,54 up to 1 980,38), for its 15 days of 31,
# outside every base: 2 × 32,68.
expect "--admissao 2020-02-10 --data 2026-07-15 --codigo 12 --salario 1800,00 --filhos 2" \
  "salario_familia;65,36" "saldo_salario;900,00" "inss;67,50"
expect "--admissao 2020-02-10 --data 2026-07-15 --codigo 12 --salario 2000,00 --filhos 2" "salario_familia;0,00"
# Before 11/11/2017 a worked notice, the pregnant employee's too, is paid on the next business day.
expect "--admissao 2009-01-01 --data 2011-02-01 --codigo 91 --salario 1000,00 --parto 2011-04-01" \
  "afastamento;03/03/2011" "prazo_pagamento;04/03/2011"

# The pregnant employee: the stability runs to five months after the childbirth; the 42 days of
# notice paid reach 26/08/2024, the stability 10/02/2025 (5 months and 15 days).
expect "--admissao 2020-02-10 --data 2024-07-15 --codigo 92 --salario 2000,00 --parto 2024-09-10" \
  "estabilidade_ate;10/02/2025" "indenizacao_estabilidade;11000,00" "decimo_estabilidade;1000,00" \
  "ferias_estabilidade;1333,33"
# Before 2015-10 FGTS was optional: without the option there is no FGTS guide and no fine. From
# 2015-10 the fine on the optional deposits up to 09/2015 is worked from the balance typed.
expect "--admissao 2009-02-10 --data 2011-05-10 --codigo 12 --salario 3000,00 --sem-opcao-fgts" "guia_fgts;não"
expect "--admissao 2009-02-10 --data 2011-05-10 --codigo 12 --salario 3000,00" "guia_fgts;sim"
expect "--admissao 2012-02-10 --data 2024-07-15 --codigo 12 --salario 2000,00 --saldo-fgts-2015 5000,00" \
  "guia_fgts;sim" "multa_fgts_2015;2000,00"
expect "--admissao 2012-02-10 --data 2024-07-15 --codigo AC --salario 2000,00 --saldo-fgts-2015 5000,00" \
  "multa_fgts_2015;1000,00"
expect "--admissao 2012-02-10 --data 2024-07-15 --codigo 12 --salario 2000,00 --saldo-fgts-2015 5000,00 --sem-opcao-fgts" \
  "guia_fgts;sim" "multa_fgts_2015;0,00"
expect "--admissao 2012-02-10 --data 2024-07-15 --codigo 21 --salario 2000,00 --saldo-fgts-2015 5000,00" \
  "guia_fgts;sim" "multa_fgts_2015;0,00"
# Rescisão indireta: as a dismissal without cause; culpa recíproca: half the notice, thirteenth and
# proportional vacation, the fund half each.
expect "--admissao 2020-02-10 --data 2024-07-15 --codigo RI --salario 2000,00" \
  "aviso_previo;2800,00" "decimo;1166,67" "decimo_aviso;166,67" "liquido;6526,40" "fundo_3_2;empregado"
expect "--admissao 2020-02-10 --data 2024-07-15 --codigo CR --salario 2000,00" \
  "aviso_previo;1400,00" "decimo;583,33" "decimo_aviso;83,33" "ferias_proporcionais;583,33" "fundo_3_2;metade"
# The break of an experience contract of 45 + 45 days on 05/07/2024: 10 days to the first
# period's end, at half the day's salary, paid by the employer who broke it (60) or discounted
# from the employee who did (50).
expect "--admissao 2024-06-01 --data 2024-07-05 --codigo 60 --salario 2000,00 --experiencia 45+45" \
  "quebra_contrato_credito;333,33" "quebra_contrato_desconto;0,00"
expect "--admissao 2024-06-01 --data 2024-07-05 --codigo 50 --salario 2000,00 --experiencia 45+45" \
  "quebra_contrato_credito;0,00" "quebra_contrato_desconto;333,33"
# The resignation without the notice worked discounts a month's salary.
expect "--admissao 2020-02-10 --data 2024-07-15 --codigo 22 --salario 2000,00" "desconto_aviso;2000,00"
refuse --admissao 2024-06-01 --data 2024-07-05 --codigo 60 --salario 2000,00
refuse --admissao 2024-06-01 --data 2024-07-05 --codigo 50 --salario 2000,00 --experiencia 45+
refuse --admissao 2020-02-10 --data 2024-07-15 --codigo 92 --salario 2000,00
refuse --admissao 2020-02-10 --data 2024-07-15 --codigo 12 --salario 2000,00 --parto 2024-09-10
refuse --admissao 2020-02-10 --data 2024-07-15 --salario 2000,00
refuse --admissao 2020-02-10 --data 2024-07-15 --codigo 13 --salario 2000,00
refuse --admissao 2020-02-10 --data 2024-02-30 --codigo 12 --salario 2000,00
refuse --admissao 10/02/2020 --data 2024-07-15 --codigo 12 --salario 2000,00
refuse --admissao 2020-02-10 --data 2024-07-15 --codigo 12 --salario abc
refuse --admissao 2024-08-01 --data 2024-07-15 --codigo 12 --salario 2000,00
refuse --admissao 2010-02-10 --data 2016-07-15 --codigo AC --salario 2000,00
refuse --admissao 2020-02-10 --data 2024-07-15 --codigo 12 --salario 2000,00 --periodos-vencidos x
# Four years of service hold at most four complete periods; a salary has cents, not less.
refuse --admissao 2020-02-10 --data 2024-07-15 --codigo 12 --salario 2000,00 --periodos-vencidos 5
refuse --admissao 2020-02-10 --data 2024-07-15 --codigo 12 --salario 2000,005

# The text output is for people: labels and "1.234,56".
text=$("$calc" rescisao --conf "$conf" --admissao 2020-02-10 --data 2024-07-15 --codigo 12 --salario 2000,00)
printf '%s\n' "$text" | grep -q "^Aviso prévio indenizado: 2.800,00$" || { echo "FALHOU: saída de texto"; printf '%s\n' "$text"; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "kelvora-calc rescisao: todos os casos conferem"
[ "$failures" -eq 0 ]
