#include <gtest/gtest.h>

#include "registration/ContractRecord.h"
#include "registration/ContractValidation.h"
#include "support/ContextFolder.h"

using namespace kelvora;

TEST(ContractRecordTest, ANewContractHasTheDefaultsAndNothingElse)
{
    test::ContextFolder f;
    ASSERT_TRUE(f.ok);
    Cursor& contract = f.DM().tblCONTRATO;
    ASSERT_TRUE(CreateContract(contract, 7));
    EXPECT_EQ(contract.State(), CursorState::Insert);
    EXPECT_EQ(contract.AsInteger("ID_DOM"), 7);
    EXPECT_EQ(contract.AsText("TIPOESTAB"), "RESIDÊNCIA");
    EXPECT_EQ(contract.AsText("EXPERIENCIA"), "N");
    EXPECT_EQ(contract.AsText("COM_FGTS"), "N");
    for (const char* field : {"SALARIO", "ADMISSAO", "DATA_FGTS", "DIASEXP", "PRAZO", "CARGO", "CIDADE"})
        EXPECT_TRUE(contract.IsNull(field)) << field;
}

TEST(ContractRecordTest, DiasExpFollowsTheChosenTerm)
{
    test::ContextFolder f;
    ASSERT_TRUE(f.ok);
    Cursor& contract = f.DM().tblCONTRATO;
    ASSERT_TRUE(CreateContract(contract, 1));
    const std::pair<std::string, std::optional<int>> cases[] = {
        {"90 dias (45 + 45)", 90}, {"60 dias ", 60}, {"30 dias", 30}, {"90 dias (30 + 60)", 90},
        {"", std::nullopt}, {"60 dias (30 + 30)", 60}};
    for (const auto& [prazo, days] : cases) {
        if (prazo.empty()) {
            ASSERT_TRUE(contract.SetNull("PRAZO"));
        } else {
            ASSERT_TRUE(contract.SetText("PRAZO", prazo));
        }
        ASSERT_TRUE(SyncExperienceDays(contract));
        if (days) {
            EXPECT_EQ(contract.AsInteger("DIASEXP"), *days) << prazo;
        } else {
            EXPECT_TRUE(contract.IsNull("DIASEXP")) << prazo;
        }
    }
    // Every term offered stays within the 90-day limit once synchronised.
    ASSERT_TRUE(contract.SetText("EXPERIENCIA", "S"));
    for (const std::string& term : kExperienceTerms) {
        ASSERT_TRUE(contract.SetText("PRAZO", term));
        ASSERT_TRUE(SyncExperienceDays(contract));
        ContractFacts facts = ReadContractFacts(contract, "100");
        facts.admissao = EncodeDate(2011, 1, 1);
        facts.cargo = "5";
        EXPECT_EQ(ContractRefusal(facts), std::nullopt) << term;
    }
}

TEST(ContractRecordTest, OccupationsComeFromTheFileInItsOrderOrFromTheBuiltInList)
{
    test::TempFolder folder;
    const auto file = folder.Write("cbo.txt", "5121-05 - EMPREGADO DOM\xC9STICO\r\n\r\n"
                                              "6220-05 - CASEIRO\r\n7823-05 - MOTORISTA");
    EXPECT_EQ(LoadOccupations(file),
              (std::vector<std::string>{"5121-05 - EMPREGADO DOMÉSTICO", "6220-05 - CASEIRO",
                                        "7823-05 - MOTORISTA"}));
    EXPECT_EQ(LoadOccupations(folder.Path() / "missing.txt"), kBuiltInOccupations);
    EXPECT_EQ(LoadOccupations(folder.Write("empty.txt", "\r\n")), kBuiltInOccupations);
    ASSERT_EQ(kBuiltInOccupations.size(), 17u);
    EXPECT_EQ(kBuiltInOccupations[1], "5121-15 - FAXINEIRO (A) NO SERVIÇO DOMÉSTICO");
}

TEST(ContractRecordTest, TheInstalledOccupationListIsTheBuiltInOne)
{
    EXPECT_EQ(LoadOccupations(std::filesystem::path(KELVORA_SOURCE_DIR) / "install/dados_ini/cbo.txt"),
              kBuiltInOccupations);
}

TEST(ContractRecordTest, TheEsocialQuestionOnlyWhenFgtsHasJustStarted)
{
    EXPECT_TRUE(ShouldOfferEsocial(false, true));
    EXPECT_FALSE(ShouldOfferEsocial(true, true));
    EXPECT_FALSE(ShouldOfferEsocial(false, false));
    EXPECT_FALSE(ShouldOfferEsocial(true, false));
    // The abolished CEI registration is not asked for: the employer's CPF identifies them.
    EXPECT_EQ(kEsocialQuestion.find("CEI"), std::string::npos);
    EXPECT_NE(kEsocialQuestion.find("identificado pelo seu CPF"), std::string::npos);
}
