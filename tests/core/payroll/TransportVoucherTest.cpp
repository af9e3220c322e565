#include <gtest/gtest.h>

#include "common/DateTime.h"
#include "payroll/PayFieldChecks.h"
#include "payroll/TransportVoucher.h"
#include "support/MoneyText.h"

using namespace kelvora;
using kelvora::test::M;

TEST(TransportVoucher, TheEmployeePaysTheLesserOfSixPercentAndTheFares)
{
    struct Case {
        const char *salary, *fares, *six, *employee, *employer;
    };
    const Case cases[] = {
        {"1621,00", "200,00", "97,26", "97,26", "102,74"},  // the law notes' worked figure
        {"1621,00", "80,00", "97,26", "80,00", "0,00"},      // never more than the fares
        {"1621,00", "97,26", "97,26", "97,26", "0,00"},      // exactly the 6 %
        {"1500,00", "0,00", "90,00", "0,00", "0,00"},
        {"1518,00", "190,30", "91,08", "91,08", "99,22"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.salary) + " " + c.fares);
        const TransportVoucher v = CashTransportVoucher(M(c.salary), M(c.fares));
        EXPECT_EQ(v.fares, M(c.fares));
        EXPECT_EQ(v.sixPercent, M(c.six));
        EXPECT_EQ(v.employeeShare, M(c.employee));
        EXPECT_EQ(v.employerPart, M(c.employer));
        EXPECT_EQ(v.employeeShare + v.employerPart, v.fares);
        // The share always passes the check of the "Vale transporte" debit line.
        EXPECT_LE(v.employeeShare, VoucherLimit(M(c.salary)));
    }
}

TEST(TransportVoucher, FaresFromTheDailyFareAndTheDaysWorked)
{
    EXPECT_EQ(FaresOfDays(M("9,50"), 22), M("209,00"));
    EXPECT_EQ(FaresOfDays(M("10,35"), 0), Money());
    const TransportVoucher v = CashTransportVoucher(M("1621,00"), FaresOfDays(M("10,35"), 21));
    EXPECT_EQ(v.fares, M("217,35"));
    EXPECT_EQ(v.employerPart, M("120,09"));
}

TEST(TransportVoucher, TheCashReceiptNamesTheMonthTheFaresAndBothParts)
{
    DocumentLines lines = {"{Mes}|{Passagens}|{PassagensExtenso}", "{ParteEmpregado}|{ParteEmpregador}|{DataRecibo}"};
    FillCashVoucherReceipt(lines, CashTransportVoucher(M("1621,00"), M("200,00")), 2026, 3, EncodeDate(2026, 3, 2));
    EXPECT_EQ(lines[0], "março de 2026|R$ 200,00|duzentos reais");
    EXPECT_EQ(lines[1], "R$ 97,26|R$ 102,74|2 de março de 2026");
}
