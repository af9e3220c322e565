#include "payroll/TransportVoucher.h"

#include <algorithm>

#include "common/AmountInWords.h"
#include "common/DocumentTexts.h"
#include "common/Formats.h"
#include "documents/PlaceholderValue.h"
#include "payroll/PayFieldChecks.h"

namespace kelvora {

TransportVoucher CashTransportVoucher(Money basicSalary, Money fares)
{
    TransportVoucher voucher;
    voucher.fares = fares;
    voucher.sixPercent = VoucherLimit(basicSalary);
    voucher.employeeShare = std::min(voucher.sixPercent, fares);
    voucher.employerPart = fares - voucher.employeeShare;
    return voucher;
}

Money FaresOfDays(Money dailyFare, int daysWorked)
{
    return dailyFare * daysWorked;
}

void FillCashVoucherReceipt(DocumentLines& lines, const TransportVoucher& voucher, int year, int month,
                            double receiptDate)
{
    using PV = PlaceholderValue;
    const auto reais = [](Money amount) { return PV::Data("R$ " + FormatMoneyN(amount)); };
    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{Mes}", PV::Data(LowerCaseText(MonthNames[month]) + " de " + std::to_string(year)));
    ReplacePlaceholder(text, "{Passagens}", reais(voucher.fares));
    ReplacePlaceholder(text, "{PassagensExtenso}", PV::Data(AmountInWords(voucher.fares)));
    ReplacePlaceholder(text, "{ParteEmpregado}", reais(voucher.employeeShare));
    ReplacePlaceholder(text, "{ParteEmpregador}", reais(voucher.employerPart));
    ReplacePlaceholder(text, "{DataRecibo}", PV::Data(LongDateText(receiptDate)));
    lines = SplitLines(text);
}

}  // namespace kelvora
