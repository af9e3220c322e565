#pragma once

#include <string>

#include "common/Money.h"
#include "documents/DocumentLines.h"
#include "documents/TemplatePaths.h"

namespace kelvora {

// The transport voucher paid in cash against a receipt, as the household employer may do (LC 150
// art. 19; Decreto 10.854/2021 art. 110). None of it is remuneration: it enters no INSS, FGTS or
// IRRF base.
struct TransportVoucher {
    Money fares;          // reais: the month's fares home–work–home, paid in cash
    Money sixPercent;     // reais: 6 % of the basic salary (never of overtime, premiums or
                          // salário-família)
    Money employeeShare;  // reais: the lesser of sixPercent and fares; the "Vale transporte" debit
    Money employerPart;   // reais: fares − employeeShare, borne by the employer
};

// The shares of `fares` for an employee whose basic salary is `basicSalary`.
TransportVoucher CashTransportVoucher(Money basicSalary, Money fares);

// The month's fares from a daily fare (both ways) and the days worked.
Money FaresOfDays(Money dailyFare, int daysWorked);

// The cash receipt ("Recibo de vale-transporte"): document code and template.
inline constexpr const char* kCashVoucherReceiptCode = "VTD";

// Fills "{Mes}" ("março de 2026"), "{Passagens}", "{ParteEmpregado}", "{ParteEmpregador}"
// ("R$ 200,00"), "{PassagensExtenso}" (the fares in words) and "{DataRecibo}" (the long date).
void FillCashVoucherReceipt(DocumentLines& lines, const TransportVoucher& voucher, int year, int month,
                            double receiptDate);

}  // namespace kelvora
