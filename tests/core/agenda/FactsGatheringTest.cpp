// The facts of each employee as the tables hold them, whatever employee is selected.

#include <gtest/gtest.h>

#include "agenda/FactsGathering.h"
#include "common/Formats.h"
#include "support/ContextFolder.h"

namespace kelvora {
namespace {

void AddEmployee(TDM& dm, const std::string& name)
{
    ASSERT_TRUE(dm.tblDOM.Insert());
    ASSERT_TRUE(dm.tblDOM.SetText("NOME", name));
    ASSERT_TRUE(dm.tblDOM.Post());
}

TEST(FactsGathering, ReadsEveryEmployeeFromTheWholeTables)
{
    test::ContextFolder f(EncodeDate(2026, 3, 10) + 0.5);
    TDM& dm = f.DM();
    AddEmployee(dm, "ANA");
    AddEmployee(dm, "BIA");
    const int ana = 1, bia = 2;
    ASSERT_TRUE(dm.tblCONTRATO.Insert());
    ASSERT_TRUE(dm.tblCONTRATO.SetInteger("ID_DOM", bia));
    ASSERT_TRUE(dm.tblCONTRATO.SetDate("ADMISSAO", EncodeDate(2026, 3, 2)));
    ASSERT_TRUE(dm.tblCONTRATO.SetMoney("SALARIO", Money::FromReais(1700)));
    ASSERT_TRUE(dm.tblCONTRATO.SetText("EXPERIENCIA", "S"));
    ASSERT_TRUE(dm.tblCONTRATO.SetText("PRAZO", "90 dias (45 + 45)"));
    ASSERT_TRUE(dm.tblCONTRATO.SetText("COM_FGTS", "S"));
    ASSERT_TRUE(dm.tblCONTRATO.Post());
    ASSERT_TRUE(dm.tblOCORRENCIAS.Insert());
    ASSERT_TRUE(dm.tblOCORRENCIAS.SetInteger("ID_DOM", bia));
    ASSERT_TRUE(dm.tblOCORRENCIAS.SetDate("DATA", EncodeDate(2026, 6, 1)));
    ASSERT_TRUE(dm.tblOCORRENCIAS.SetInteger("TIPO", 70));
    ASSERT_TRUE(dm.tblOCORRENCIAS.SetMoney("VALOR", Money::FromReais(1800)));
    ASSERT_TRUE(dm.tblOCORRENCIAS.Post());
    for (const auto& [legend, value] : {std::pair{"-SB-", 1700}, std::pair{"DIRP", 12}}) {
        ASSERT_TRUE(dm.tblFOLHA.Insert());
        ASSERT_TRUE(dm.tblFOLHA.SetInteger("ID_DOM", bia));
        ASSERT_TRUE(dm.tblFOLHA.SetText("MES", "2026-12"));
        ASSERT_TRUE(dm.tblFOLHA.SetText("LEGENDA", legend));
        ASSERT_TRUE(dm.tblFOLHA.SetMoney("VALOR", Money::FromReais(value)));
        ASSERT_TRUE(dm.tblFOLHA.Post());
    }
    ASSERT_TRUE(dm.tblRESCISAO.Insert());
    ASSERT_TRUE(dm.tblRESCISAO.SetInteger("ID_DOM", ana));
    ASSERT_TRUE(dm.tblRESCISAO.SetDate("DATA", EncodeDate(2026, 2, 2)));
    ASSERT_TRUE(dm.tblRESCISAO.SetText("CODMOTIVO", "11"));
    ASSERT_TRUE(dm.tblRESCISAO.Post());
    // The selection's filters must not hide the other employee's rows.
    f.context->selection.CurrentEmployee = ana;
    f.context->selection.RefreshContractState();

    const std::vector<EmployeeFacts> facts = GatherEmployeeFacts(dm);
    ASSERT_EQ(facts.size(), 2u);
    EXPECT_EQ(facts[0].name, "ANA");
    ASSERT_TRUE(facts[0].termination.has_value());
    EXPECT_EQ(facts[0].termination->code, 11);
    EXPECT_EQ(DateText(facts[0].Separation()), "04/03/2026");  // notice worked: 30 days more
    const EmployeeFacts& b = facts[1];
    EXPECT_EQ(DateText(b.admission), "02/03/2026");
    EXPECT_EQ(b.experience, (ExperienceTerm{90, 45, 45}));
    EXPECT_TRUE(b.hasFgtsOption);
    EXPECT_EQ(b.SalaryAt(EncodeDate(2026, 5, 31)), Money::FromReais(1700));
    EXPECT_EQ(b.SalaryAt(EncodeDate(2026, 6, 1)), Money::FromReais(1800));
    ASSERT_TRUE(b.sheets.contains("2026-12"));
    EXPECT_EQ(b.sheets.at("2026-12").salary, Money::FromReais(1700));
    // December's tax is withheld when its salary is paid, in January.
    EXPECT_EQ(b.incomeTaxYears, (std::set<int>{2027}));
}

}  // namespace
}  // namespace kelvora
