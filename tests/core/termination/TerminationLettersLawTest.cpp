#include <gtest/gtest.h>

#include "core/termination/TerminationTestInputs.h"
#include "termination/TerminationLetters.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

TerminationLaw LawAt(DateTime day)
{
    std::vector<TaxTableProblem> problems;
    return Legislation::Load(KELVORA_SOURCE_DIR "/install/conf", problems).AtDate(day, ConfiguredRates()).termination;
}

std::string Letter(const char* text, TerminationDocumentState& state, DateTime dismissal)
{
    DocumentLines lines = SplitLines(text);
    FillNoticeLetter(lines, state, LawAt(dismissal));
    return JoinLines(lines);
}

}  // namespace

// The letters follow the law of the dismissal date: the proportional notice only from 13/10/2011,
// the 10-day deadline only from 11/11/2017.
TEST(TerminationLettersLaw, TheSentencesOfTheDismissalDate)
{
    TerminationDocumentState state;
    state.page = TerminationPage::Notice;
    state.workedNoticeBox = true;
    state.record = {11, Day(10, 5, 2011), false};
    const char* text = "{TextoAvisoProporcional}|{TextoPrazo}";
    EXPECT_EQ(Letter(text, state, Day(10, 5, 2011)),
              "O aviso prévio é de 30 (trinta) dias.|As verbas rescisórias serão pagas até o primeiro dia útil seguinte "
              "ao término do aviso prévio.");
    state.record.date = Day(10, 5, 2016);
    EXPECT_EQ(Letter(text, state, Day(10, 5, 2016)),
              "O aviso prévio trabalhado é de 30 dias. Os dias de aviso proporcional a que V. Sa. tiver direito além dos "
              "30 (3 dias por ano completo de serviço, até o total de 90 dias) serão pagos como aviso prévio indenizado "
              "na rescisão.|As verbas rescisórias serão pagas até o primeiro dia útil seguinte ao término do aviso prévio.");
    state.record.date = Day(10, 5, 2024);
    EXPECT_EQ(Letter("{TextoPrazo}", state, Day(10, 5, 2024)),
              "As verbas rescisórias serão pagas, e os documentos da rescisão entregues, até 10 dias contados do término "
              "do contrato.");

    state.workedNoticeBox = false;
    state.paidNoticeBox = true;
    state.record = {12, Day(10, 5, 2011), true};
    EXPECT_EQ(Letter("{TextoAvisoIndenizado}|{TextoPrazo}", state, Day(10, 5, 2011)),
              "O aviso prévio, de 30 (trinta) dias, será indenizado|As verbas rescisórias serão pagas até o 10º (décimo) "
              "dia contado da data desta notificação.");
}

// Just cause: the cause is one of the law's, the facts are typed, neither may be empty; the
// letter ends the contract on the dismissal date, not on the letter's.
TEST(TerminationLettersLaw, TheJustCauseLetter)
{
    EXPECT_EQ(JustCauseCauses().size(), 11u);
    EXPECT_EQ(JustCauseRefusal(-1, "Faltou 35 dias"), "Escolha a causa da justa causa (LC 150/2015, art. 27).");
    EXPECT_EQ(JustCauseRefusal(7, "   "),
              "Descreva os fatos que motivam a justa causa: o comunicado não pode sair sem eles.");
    EXPECT_FALSE(JustCauseRefusal(7, "Faltou de 01/06 a 05/07 sem justificar").has_value());

    TerminationDocumentState state;
    state.record = {80, Day(8, 7, 2024), false};
    state.justCauseCause = 7;
    FormParameters answers;
    answers.text = "Faltou de 01/06 a 05/07 sem justificar";
    answers.local = "Recife";
    answers.date = "10/07/2024";
    TakeJustCauseAnswers(state, answers, Day(10, 7, 2024));
    DocumentLines lines = SplitLines("{MotivoJustaCausa}|{DataAfast}|{Data}|{TextoPrazo}");
    FillJustCauseLetter(lines, state, Day(10, 7, 2024), LawAt(Day(8, 7, 2024)));
    EXPECT_EQ(JoinLines(lines),
              "Abandono de emprego: faltas sem justificativa por 30 dias corridos ou mais (inciso IX). Fatos: Faltou de "
              "01/06 a 05/07 sem justificar|08/07/2024|10 de julho de 2024|As verbas rescisórias serão pagas, e os "
              "documentos da rescisão entregues, até 10 dias contados do término do contrato.");
}
