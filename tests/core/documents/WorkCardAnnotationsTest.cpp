#include <gtest/gtest.h>

#include "documents/ContractTexts.h"
#include "documents/WorkCardAnnotations.h"
#include "documents/WorkCardLayout.h"

using namespace kelvora;

namespace {

WorkCardData Data()
{
    WorkCardData data;
    data.employerNome = "ANA PAULA";
    data.employerEndereco = "RUA DAS FLORES, 10";
    data.employerBairro = "CENTRO";
    data.employerCidade = "CAMPINAS";
    data.employerUf = "SP";
    data.employerCpf = "123.456.789-09";
    data.employeeSexo = "FEM.";
    data.tipoEstab = "RESIDÊNCIA";
    data.cargo = "5132-10 - COZINHEIRO(A) NO SERVIÇO DOMÉSTICO";
    data.salario = Money::FromCents(54500);
    data.admissao = EncodeDate(2011, 3, 1);
    return data;
}

const WorkCardAnnotation* Find(const std::vector<WorkCardAnnotation>& list, CardPoint at)
{
    for (const WorkCardAnnotation& a : list)
        if (a.x == at.x && a.y == at.y) return &a;
    return nullptr;
}

std::string TextAt(const std::vector<WorkCardAnnotation>& list, CardPoint at)
{
    const WorkCardAnnotation* a = Find(list, at);
    return a ? a->text : "<none>";
}

}  // namespace

TEST(WorkCardAnnotationsTest, TheOccupationTitleTakesTheEmployeesGender)
{
    const std::string cook = "5132-10 - COZINHEIRO(A) NO SERVIÇO DOMÉSTICO";
    EXPECT_EQ(GenderedOccupationTitle(cook, "FEM."), "COZINHEIRA NO SERVIÇO DOMÉSTICO");
    EXPECT_EQ(GenderedOccupationTitle(cook, ""), "COZINHEIRA NO SERVIÇO DOMÉSTICO");
    EXPECT_EQ(GenderedOccupationTitle(cook, "MASC."), "COZINHEIRO NO SERVIÇO DOMÉSTICO");
    EXPECT_EQ(GenderedOccupationTitle(cook, "Masculino"), "COZINHEIRO NO SERVIÇO DOMÉSTICO");
    const std::string cleaner = "5121-15 - FAXINEIRO (A) NO SERVIÇO DOMÉSTICO";
    EXPECT_EQ(GenderedOccupationTitle(cleaner, "FEM."), "FAXINEIRO (A) NO SERVIÇO DOMÉSTICO");
    EXPECT_EQ(GenderedOccupationTitle("5162-05", "FEM."), "");
    EXPECT_EQ(OccupationCode(cook), "5132-10");
    EXPECT_EQ(OccupationTitle("5162-05 - BABÁ"), "BABÁ");
}

TEST(WorkCardAnnotationsTest, TheSalaryTextIsSplitAtTheFirstBlankFromItsTwentyFifthCharacter)
{
    // "R$ 545,00 (quinhentos e quarenta e cinco reais)": the 25th character is the "q" of
    // "quarenta"; the next blank follows the word.
    EXPECT_EQ(SplitSalaryText(SalaryInFull(Money::FromCents(54500))),
              (std::pair<std::string, std::string>{"R$ 545,00 (quinhentos e quarenta",
                                                   "e cinco reais)"}));
    // A blank exactly at the 25th character is taken.
    EXPECT_EQ(SplitSalaryText("123456789012345678901234 abc"),
              (std::pair<std::string, std::string>{"123456789012345678901234", "abc"}));
    // Characters, not bytes: the accented letters count once.
    EXPECT_EQ(SplitSalaryText("ééééééééééééééééééééééé x yz"),
              (std::pair<std::string, std::string>{"ééééééééééééééééééééééé x", "yz"}));
    EXPECT_EQ(SplitSalaryText("R$ 10,00 (dez reais)"),
              (std::pair<std::string, std::string>{"R$ 10,00 (dez reais)", ""}));
    EXPECT_EQ(SplitSalaryText("1234567890123456789012345678"),
              (std::pair<std::string, std::string>{"1234567890123456789012345678", ""}));
}

TEST(WorkCardAnnotationsTest, TheContractPageWritesEachFieldOnItsLine)
{
    const std::vector<WorkCardAnnotation> page = ContractPageAnnotations(Data(), false, 0);
    EXPECT_EQ(TextAt(page, card::kEmployerName), "ANA PAULA");
    EXPECT_EQ(TextAt(page, card::kEmployerDocument), "123.456.789-09");  // "CEI/CPF nº": the CPF
    EXPECT_EQ(TextAt(page, card::kEmployerAddress), "RUA DAS FLORES, 10 - CENTRO");
    EXPECT_EQ(TextAt(page, card::kEmployerCity), "CAMPINAS");
    EXPECT_EQ(TextAt(page, card::kEmployerUf), "SP");
    EXPECT_EQ(TextAt(page, card::kEstablishment), "RESIDÊNCIA");
    EXPECT_EQ(TextAt(page, card::kOccupationTitle), "COZINHEIRA NO SERVIÇO DOMÉSTICO");
    EXPECT_EQ(TextAt(page, card::kOccupationCode), "5132-10");
    EXPECT_EQ(TextAt(page, card::kAdmissionDay), "1");
    EXPECT_EQ(TextAt(page, card::kAdmissionMonth), "MARÇO");
    EXPECT_EQ(TextAt(page, card::kAdmissionYear), "2011");
    EXPECT_EQ(TextAt(page, card::kSalaryLine1), "R$ 545,00 (quinhentos e quarenta");
    EXPECT_EQ(TextAt(page, card::kSalaryLine2), "e cinco reais)");
    EXPECT_EQ(page.size(), 13u);
    for (const WorkCardAnnotation& a : page) EXPECT_FALSE(a.grey);
    EXPECT_EQ(Find(page, card::kSeparationDay), nullptr);
}

TEST(WorkCardAnnotationsTest, TheTerminationPageGreysTheHiringAndAddsTheSeparationDate)
{
    const std::vector<WorkCardAnnotation> page =
        ContractPageAnnotations(Data(), true, EncodeDate(2012, 8, 9));
    ASSERT_EQ(page.size(), 16u);
    for (std::size_t i = 0; i < 13; ++i) EXPECT_TRUE(page[i].grey) << page[i].text;
    EXPECT_EQ(TextAt(page, card::kSeparationDay), "9");
    EXPECT_EQ(TextAt(page, card::kSeparationMonth), "AGOSTO");
    EXPECT_EQ(TextAt(page, card::kSeparationYear), "2012");
    EXPECT_FALSE(Find(page, card::kSeparationYear)->grey);
}

TEST(WorkCardAnnotationsTest, EmptyFieldsGiveEmptyAnnotations)
{
    WorkCardData data;
    const std::vector<WorkCardAnnotation> page = ContractPageAnnotations(data, false, 0);
    EXPECT_EQ(TextAt(page, card::kEmployerName), "");
    EXPECT_EQ(TextAt(page, card::kAdmissionMonth), "");
    EXPECT_EQ(TextAt(page, card::kSalaryLine1), "");
    EXPECT_EQ(TextAt(page, card::kOccupationCode), "");
}

TEST(WorkCardAnnotationsTest, SalaryChangeAndVacationPages)
{
    const auto change = SalaryChangeAnnotations(Data(), EncodeDate(2012, 1, 5), Money::FromCents(62200));
    EXPECT_EQ(TextAt(change, card::kChangeDay), "05");
    EXPECT_EQ(TextAt(change, card::kChangeMonth), "01");
    EXPECT_EQ(TextAt(change, card::kChangeYear), "2012");
    EXPECT_EQ(TextAt(change, card::kChangeAmount), "R$ 622,00");
    // No gender change on this page.
    EXPECT_EQ(TextAt(change, card::kChangeOccupationTitle), "COZINHEIRO(A) NO SERVIÇO DOMÉSTICO");
    EXPECT_EQ(TextAt(change, card::kChangeOccupationCode), "5132-10");
    EXPECT_EQ(TextAt(change, card::kChangeReason), " reajuste salarial");

    const auto vacation = VacationAnnotations("MAR/2011 a MAR/2012", EncodeDate(2012, 4, 2),
                                              EncodeDate(2012, 5, 1));
    EXPECT_EQ(TextAt(vacation, card::kVacationPeriod), "MAR/2011 a MAR/2012");
    EXPECT_EQ(TextAt(vacation, card::kVacationStartDay), "02");
    EXPECT_EQ(TextAt(vacation, card::kVacationStartMonth), "04");
    EXPECT_EQ(TextAt(vacation, card::kVacationStartYear), "2012");
    EXPECT_EQ(TextAt(vacation, card::kVacationEndDay), "01");
    EXPECT_EQ(TextAt(vacation, card::kVacationEndMonth), "05");
    EXPECT_EQ(TextAt(vacation, card::kVacationEndYear), "2012");
}

TEST(WorkCardAnnotationsTest, TheClauseOfATermWithExtension)
{
    // "90 dias (45 + 45)" from 1 March 2011: the first period ends on 14 April.
    const ExperienceTerm term{90, 45, 45};
    EXPECT_EQ(ExperienceClauseLines(EncodeDate(2011, 3, 1), term, "CAMPINAS"),
              (std::vector<std::string>{
                  "O presente contrato é firmado a título de experiência, pelo prazo",
                  "de duração de 45 (quarenta e cinco) dias, iniciando-se nesta data,",
                  "até 14 de ABRIL de 2011, podendo ser prorrogado",
                  "automaticamente por mais 45 (quarenta e cinco) dias.",
                  "",
                  "CAMPINAS, 01 de MARÇO de 2011."}));
    const auto annotations = ExperienceClauseAnnotations(EncodeDate(2011, 3, 1), term, "CAMPINAS");
    ASSERT_EQ(annotations.size(), 5u);  // the empty line is not written
    EXPECT_EQ(annotations[0].x, 26);
    EXPECT_EQ(annotations[0].y, 120);
    EXPECT_EQ(annotations[3].y, 120 + 3 * 28);
    EXPECT_EQ(annotations[4].y, 120 + 5 * 28);
    EXPECT_EQ(annotations[4].text, "CAMPINAS, 01 de MARÇO de 2011.");
}

TEST(WorkCardAnnotationsTest, TheClauseOfATermWithoutExtension)
{
    // "90 dias": Q = 90, X = 0.
    const auto lines = ExperienceClauseLines(EncodeDate(2011, 3, 1), {90, 90, 0}, "SANTOS");
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "O presente contrato é firmado a título de experiência, pelo prazo",
                         "de duração de 90 (noventa) dias, iniciando-se nesta data,",
                         "até 29 de MAIO de 2011.",
                         "",
                         "SANTOS, 01 de MARÇO de 2011."}));
    EXPECT_EQ(ExperienceClauseAnnotations(EncodeDate(2011, 3, 1), {90, 90, 0}, "SANTOS").back().y,
              120 + 4 * 28);
    EXPECT_EQ(NumberInWords(30), "trinta");
    EXPECT_EQ(NumberInWords(60), "sessenta");
}

TEST(WorkCardAnnotationsTest, TheFirstPageOfEachMode)
{
    WorkCardRequest request;
    request.mode = WorkCardMode::Ferias;
    request.periodText = "X";
    request.startDate = EncodeDate(2012, 1, 2);
    request.endDate = EncodeDate(2012, 1, 31);
    EXPECT_EQ(FirstPageAnnotations(request, Data()),
              VacationAnnotations("X", request.startDate, request.endDate));
    request.mode = WorkCardMode::Demissao;
    request.separationDate = EncodeDate(2012, 2, 1);
    EXPECT_EQ(FirstPageAnnotations(request, Data()),
              ContractPageAnnotations(Data(), true, request.separationDate));
    request.mode = WorkCardMode::Contratacao;
    EXPECT_EQ(FirstPageAnnotations(request, Data()), ContractPageAnnotations(Data(), false, 0));
    EXPECT_STREQ(WorkCardModeName(WorkCardMode::AltSal), "AltSal");
    EXPECT_STREQ(WorkCardModeName(WorkCardMode::Contratacao), "Contratacao");
}
