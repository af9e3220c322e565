#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "core/occurrences/OccurrenceFixture.h"
#include "common/Formats.h"
#include "payroll/MonthlyPay.h"
#include "support/MoneyText.h"

namespace kelvora::test {

// The illustrative tables: INSS 8 % up to 1000,00, 9 % up to 2000,00, 11 % up to 3000,00 (the
// ceiling); IRPF free up to 2500,00, then 15 % less 375,00; 100,00 per dependant.
inline constexpr const char* kFlatINSS = "2000-01|1000,00;8|2000,00;9|3000,00;11|";
inline constexpr const char* kProgressiveINSS = "2000-01;P|1000,00;8|2000,00;9|3000,00;11|";
inline constexpr const char* kIRPF = "2000-01;100,00|2500,00;0;0|-1;15;375,00|";

// A program folder with the illustrative tax tables, an employer, and helpers for the rows the
// pay sheet reads from other tasks (vacations, thirteenth salary, the FGTS option).
class PayrollFixture : public OccurrenceFixture {
protected:
    PayrollFixture() { WriteTaxTables(kFlatINSS); }

    void WriteTaxTables(const char* inssLine)
    {
        std::filesystem::create_directories(paths.ConfDir());
        std::ofstream(paths.ConfDir() / "Tabela_INSS.dat") << "# Kelvora - teste\n" << inssLine << "\n";
        std::ofstream(paths.ConfDir() / "Tabela_IRPF.dat") << "# Kelvora - teste\n" << kIRPF << "\n";
    }

    struct Vacation {
        DateTime start = 0;
        int days = 30;
        Money salario{}, ferias{}, umTerco{}, dobro{}, abono{}, adiant13{}, baseInss{}, descontos{},
            liquido{};
        std::string comAd13 = "N";
    };

    void AddVacation(const Vacation& v)
    {
        Cursor& rows = context->DM.tblFERIAS;
        ASSERT_TRUE(rows.Insert());
        ASSERT_TRUE(rows.SetInteger("ID_DOM", context->selection.CurrentEmployee));
        ASSERT_TRUE(rows.SetDate("DATAINI", v.start));
        ASSERT_TRUE(rows.SetInteger("DIAS", v.days));
        ASSERT_TRUE(rows.SetMoney("SALARIO", v.salario));
        ASSERT_TRUE(rows.SetMoney("FERIAS", v.ferias));
        ASSERT_TRUE(rows.SetMoney("UMTERCO", v.umTerco));
        ASSERT_TRUE(rows.SetMoney("DOBRO", v.dobro));
        ASSERT_TRUE(rows.SetMoney("ABONO", v.abono));
        ASSERT_TRUE(rows.SetText("COM_AD13", v.comAd13));
        ASSERT_TRUE(rows.SetMoney("ADIANT13", v.adiant13));
        ASSERT_TRUE(rows.SetMoney("BASEINSS", v.baseInss));
        ASSERT_TRUE(rows.SetMoney("DESCONTOS", v.descontos));
        ASSERT_TRUE(rows.SetMoney("LIQUIDO", v.liquido));
        ASSERT_TRUE(rows.Post());
    }

    void AddThirteenth(int year, std::optional<DateTime> parc1Date, Money parc1,
                       std::optional<Money> parc2)
    {
        Cursor& rows = context->DM.tblDECTERC;
        ASSERT_TRUE(rows.Insert());
        ASSERT_TRUE(rows.SetInteger("ID_DOM", context->selection.CurrentEmployee));
        ASSERT_TRUE(rows.SetInteger("ANO", year));
        if (parc1Date) {
            ASSERT_TRUE(rows.SetDate("DATA_PARC1", *parc1Date));
        }
        ASSERT_TRUE(rows.SetMoney("VALOR_PARC1", parc1));
        if (parc2) {
            ASSERT_TRUE(rows.SetMoney("VALOR_PARC2", *parc2));
        }
        ASSERT_TRUE(rows.Post());
    }

    void SetFgtsOption(const std::string& comFgts, DateTime since)
    {
        Cursor& contract = context->DM.tblCONTRATO;
        ASSERT_TRUE(contract.Edit());
        ASSERT_TRUE(contract.SetText("COM_FGTS", comFgts));
        ASSERT_TRUE(contract.SetDate("DATA_FGTS", since));
        ASSERT_TRUE(contract.Post());
    }

    void SetDependants(int count)
    {
        Cursor& employee = context->DM.tblDOM;
        ASSERT_TRUE(employee.Edit());
        ASSERT_TRUE(employee.SetInteger("NUM_DEP", count));
        ASSERT_TRUE(employee.Post());
    }

    // A pay session of the selected employee showing `month` of `year`, as after a click on it.
    MonthlyPay& Pay(int year, int month)
    {
        pay = std::make_unique<MonthlyPay>(*context);
        pay->Activate();
        EXPECT_TRUE(pay->GoToMonth(year, month));
        return *pay;
    }

    // The stored rows of the employee's month as "LEGENDA VALOR PARAM1 BASE INSSTOTAL|DESCRICAO",
    // in stored order; money as "%.2n", an empty INSSTOTAL as "-".
    std::vector<std::string> StoredRows(const std::string& monthKey)
    {
        std::vector<std::string> rows;
        Cursor& folha = context->DM.tblFOLHA;
        context->selection.FilterPayLines(monthKey);
        for (folha.First(); !folha.Eof() && !folha.IsEmpty(); folha.Next()) {
            const std::string total = folha.IsNull("INSSTOTAL")
                ? "-" : FormatNumberN(folha.AsFloat("INSSTOTAL"), 2);
            rows.push_back(folha.AsText("LEGENDA") + " " + FormatMoneyN(folha.AsMoney("VALOR")) + " "
                           + std::to_string(folha.AsInteger("PARAM1")) + " "
                           + FormatMoneyN(folha.AsMoney("BASE")) + " " + total + "|"
                           + folha.AsText("DESCRICAO"));
        }
        return rows;
    }

    std::unique_ptr<MonthlyPay> pay;
};

}  // namespace kelvora::test
