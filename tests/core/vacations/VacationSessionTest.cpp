#include <gtest/gtest.h>

#include "common/Formats.h"
#include "data/AtomicFileWriter.h"
#include "support/TempFolder.h"
#include "core/vacations/VacationFixture.h"
#include "occurrences/OccurrenceTypes.h"
#include "vacations/VacationDaysLeft.h"
#include "vacations/VacationSession.h"

namespace kelvora::test {
namespace {

class VacationSessionTest : public VacationFixture {
protected:
    VacationSession& Session()
    {
        session = std::make_unique<VacationSession>(*context);
        EXPECT_TRUE(session->Activate());
        return *session;
    }

    // A new vacation of the shown period with `start`, saved (answers queued by the caller).
    bool MarkAndSave(DateTime start, bool abono = false, bool advance = false)
    {
        VacationSession& s = *session;
        EXPECT_TRUE(s.Mark());
        s.SetStart(start);
        s.SetAbono(abono);
        s.SetAdvance13(advance);
        return s.Save();
    }

    std::unique_ptr<VacationSession> session;
};

// A writer whose `failingWrite`-th file replacement fails (the rename is refused), every other
// one going through: a failure in the middle of a change of several tables.
class FailingNthWrite final : public AtomicFileWriter {
public:
    explicit FailingNthWrite(int failingWrite) : failingWrite_(failingWrite) {}

protected:
    int RenameFile(const std::filesystem::path& from, const std::filesystem::path& to) const override
    {
        if (++writes_ == failingWrite_) return EIO;
        return AtomicFileWriter::RenameFile(from, to);
    }

private:
    int failingWrite_;
    mutable int writes_ = 0;
};

TEST_F(VacationSessionTest, PeriodsShownAndTheEarlierOpenPeriodRefusesMarking)
{
    clock.Set(D(20, 5, 2011));
    Employee(D(15, 3, 2010), M("900"));
    VacationSession& s = Session();
    VacationView v = s.View();
    EXPECT_EQ(v.header, "EMPREGADA: MARIA");
    EXPECT_EQ(v.periodCaption, "PERÍODO AQUISITIVO - 1 : ");
    EXPECT_EQ(v.periodStart + " " + v.periodEnd, "15/03/2010 14/03/2011");
    EXPECT_EQ(v.concessionText, "As férias deste período devem se estender, no máximo, até o dia 14/03/2012");
    EXPECT_EQ(v.statusText, "Férias em aberto");
    EXPECT_TRUE(v.coverShown);
    EXPECT_FALSE(v.previousEnabled);
    EXPECT_TRUE(v.nextEnabled);

    ASSERT_TRUE(s.StepPeriod(1));
    EXPECT_FALSE(s.Mark());
    EXPECT_EQ(messages.Texts().back(), "ERRO:\nExistem períodos anteriores com férias em aberto");
    EXPECT_FALSE(s.StepPeriod(1));
}

TEST_F(VacationSessionTest, TheSaveRefusalsInTheirOrder)
{
    clock.Set(D(20, 5, 2011));
    Employee(D(15, 3, 2010), M("900"));
    VacationSession& s = Session();
    ASSERT_TRUE(s.Mark());
    EXPECT_TRUE(s.View().saveEnabled);
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(messages.Texts().back(), "Data inválida!");

    struct Case { DateTime start; bool advance; std::string message; };
    AddThirteenth(2010, D(29, 10, 2010), M("450"), std::nullopt);
    Add(D(10, 6, 2011), kMedicalCertificate, D(12, 6, 2011));
    const Case cases[] = {
        {D(1, 11, 2010), true, "Existe registro de pagamento da primeira parcela do décimo terceiro:\nData: 29/10/2010"},
        {D(4, 6, 2011), false, "A data inicial das férias não corresponde a um dia útil"},  // a Saturday
        {D(7, 9, 2011), false, "A data inicial das férias não corresponde a um dia útil"},  // a holiday
        {D(6, 6, 2011), false, "O período de férias parece ser inconsistente: já existe uma ocorrência do tipo\n"
                               "ATESTADO MÉDICO\nno dia 10/06/2011"},
        {D(1, 3, 2010), false, "ERRO:\nInício das férias é anterior ao período aquisitivo"},
        {D(1, 12, 2011), true, "ERRO:\nPrimeira parcela do décimo terceiro só pode ser solicitada a entre fevereiro e novembro"},
        {D(3, 1, 2012), true, "ERRO:\nPrimeira parcela do décimo terceiro só pode ser solicitada a entre fevereiro e novembro"},
    };
    for (const Case& c : cases) {
        s.SetStart(c.start);
        s.SetAdvance13(c.advance);
        messages.Clear();
        EXPECT_FALSE(s.Save()) << DateText(c.start);
        ASSERT_EQ(messages.Texts().size(), 1u) << DateText(c.start);
        EXPECT_EQ(messages.Texts()[0], c.message);
        EXPECT_EQ(s.State(), VacationRecordState::Insert);
    }
    EXPECT_TRUE(context->DM.tblFERIAS.IsEmpty());
}

TEST_F(VacationSessionTest, DoublePayIsConfirmedAndTheVacationStoredWithItsOccurrence)
{
    clock.Set(D(20, 5, 2011));
    Employee(D(15, 3, 2010), M("900"));
    VacationSession& s = Session();
    ASSERT_TRUE(s.Mark());
    s.SetStart(D(20, 2, 2012));  // 20/02 to 20/03: 6 days after 14/03/2012
    EXPECT_EQ(s.View().doublePayMessage, "6 dias pagos em dobro");
    EXPECT_EQ(s.View().ferias, "1.080,00");  // 24 × 30 + 2 × 6 × 30
    messages.QueueAnswer(kAnswerNo);
    EXPECT_FALSE(s.Save());
    ASSERT_EQ(messages.Entries().size(), 1u);
    EXPECT_EQ(messages.Entries()[0].kind, "ask");
    EXPECT_EQ(messages.Entries()[0].text,
              "ATENÇÃO:\nUm total de 6 dia(s) serão pagos em dobro porque estão além do final do período "
              "concessivo legal, que neste caso vai até 14/03/2012\n\nConfirma as férias para a data informada?");

    // With the abono the 20 days of rest end on 10/03: nothing to confirm.
    s.SetAbono(true);
    messages.Clear();
    ASSERT_TRUE(s.Save());
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(s.State(), VacationRecordState::Browse);
    const VacationView v = s.View();
    EXPECT_EQ(v.statusText, "Férias registradas");
    EXPECT_EQ(v.endText, "10/03/2012");
    EXPECT_EQ(v.abonoValue, "640,00");  // (2 × 6 × 30 + 4 × 30) × 4/3
    EXPECT_TRUE(v.deleteShown);
    EXPECT_TRUE(v.receiptEnabled);
    EXPECT_EQ(s.Periods().current, 0);

    const int id = s.Record().id;
    EXPECT_EQ(Rows(), std::vector<std::string>{"91 20/02/2012 10/03/2012"});
    Cursor& occurrences = context->DM.tblOCORRENCIAS;
    ASSERT_TRUE(occurrences.Locate("IDFER", {Value::Int(id)}));
    EXPECT_EQ(occurrences.AsText("DESCRICAO"), "Férias");

    // Stored in the file: a fresh session finds the period registered and the next one current.
    VacationSession again(*context);
    ASSERT_TRUE(again.Activate());
    EXPECT_EQ(again.ShownIndex(), 1);
    ASSERT_TRUE(again.StepPeriod(-1));
    EXPECT_EQ(again.Record().abonoValue, M("640"));
    EXPECT_EQ(again.Record().dias, 20);

    // Editing the start moves the occurrence with it.
    again.SetStart(D(13, 2, 2012));
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(Rows(), std::vector<std::string>{"91 13/02/2012 03/03/2012"});
}

TEST_F(VacationSessionTest, UndoAndLeavingTheRecord)
{
    clock.Set(D(20, 5, 2012));
    Employee(D(15, 3, 2010), M("900"));
    VacationSession& s = Session();
    ASSERT_TRUE(s.Mark());
    // A new record without a start is dropped silently when leaving.
    ASSERT_TRUE(s.StepPeriod(1));
    EXPECT_TRUE(messages.Texts().empty());
    ASSERT_TRUE(s.StepPeriod(-1));
    ASSERT_TRUE(s.Mark());
    s.SetStart(D(6, 6, 2011));
    EXPECT_FALSE(s.StepPeriod(1));
    EXPECT_EQ(messages.Texts().back(), "Existem alterações não salvas.");
    s.Undo();
    EXPECT_EQ(s.State(), VacationRecordState::None);
    EXPECT_TRUE(s.View().coverShown);
}

TEST_F(VacationSessionTest, DeleteAsksAndRemovesTheOccurrencesButNotWithALaterVacation)
{
    clock.Set(D(20, 5, 2012));
    Employee(D(15, 3, 2010), M("900"));
    VacationSession& s = Session();
    ASSERT_TRUE(MarkAndSave(D(6, 6, 2011)));
    ASSERT_TRUE(s.StepPeriod(1));
    ASSERT_TRUE(MarkAndSave(D(4, 6, 2012)));
    EXPECT_EQ(Rows().size(), 2u);

    ASSERT_TRUE(s.StepPeriod(-1));
    EXPECT_FALSE(s.Delete());
    EXPECT_EQ(messages.Texts().back(), "ERRO:\nExistem férias marcadas em outros períodos futuros.");

    ASSERT_TRUE(s.StepPeriod(1));
    messages.Clear();
    messages.QueueAnswer(kAnswerNo);
    EXPECT_FALSE(s.Delete());
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{"DESEJA REALMENTE EXCLUIR ESTE REGISTRO?"});
    EXPECT_EQ(Rows().size(), 2u);

    messages.QueueAnswer(kAnswerYes);
    ASSERT_TRUE(s.Delete());
    EXPECT_EQ(Rows(), std::vector<std::string>{"91 06/06/2011 05/07/2011"});
    EXPECT_EQ(s.State(), VacationRecordState::None);
    EXPECT_TRUE(s.Periods().entries[1].open);
    VacationSession again(*context);
    ASSERT_TRUE(again.Activate());
    EXPECT_EQ(again.ShownIndex(), 1);
    EXPECT_EQ(again.Periods().entries.size(), 3u);
}

TEST_F(VacationSessionTest, TheAdvanceTakesTheThirteenthsMonthsAndIsRefusedWhenAnotherVacationPaidIt)
{
    clock.Set(D(20, 5, 2012));
    Employee(D(15, 3, 2010), M("900"));
    VacationSession& s = Session();
    ASSERT_TRUE(MarkAndSave(D(6, 6, 2011), false, true));
    EXPECT_EQ(s.Record().adiant13, M("450"));  // 12 months of 2011: 900 × 12 ÷ 24
    ASSERT_TRUE(s.StepPeriod(1));
    ASSERT_TRUE(s.Mark());
    s.SetStart(D(5, 9, 2011));
    s.SetAdvance13(true);
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(messages.Texts().back(),
              "Existe registro de pagamento da primeira parcela do décimo terceiro:\nData: 06/06/2011  [Junto com férias]");
}

TEST_F(VacationSessionTest, NoAdmissionClosesTheWindow)
{
    clock.Set(D(20, 5, 2012));
    const int id = AddEmployee("ANA");
    Select(id);
    VacationSession s(*context);
    EXPECT_FALSE(s.Activate());
    EXPECT_EQ(messages.Texts().back(), "Falta informar data de admissao");
}

// The vacation and its occurrence are one unit: the occurrences' write failing (the second)
// leaves neither on disk nor in memory, the window unsaved, and the next "Salvar" stores one row.
TEST_F(VacationSessionTest, AFailedSecondWriteLeavesNeitherAndTheRetryStoresOneRow)
{
    clock.Set(D(20, 5, 2011));
    Employee(D(15, 3, 2010), M("900"));
    VacationSession& s = Session();
    const std::filesystem::path data = context->DM.DataFolder();
    const auto rowsOnDisk = [&](const char* file) { return ReadFileBytes(data / file).find("<ROW ") != std::string::npos; };
    ASSERT_TRUE(s.Mark());
    s.SetStart(D(6, 6, 2011));

    FailingNthWrite secondFails(2);
    context->DM.SetFileWriter(&secondFails);
    EXPECT_FALSE(s.Save());
    context->DM.SetFileWriter(nullptr);
    ASSERT_FALSE(messages.Texts().empty());  // the write failure was shown
    EXPECT_FALSE(rowsOnDisk("Ferias.xml"));
    EXPECT_FALSE(rowsOnDisk("Ocorrencias.xml"));
    EXPECT_EQ(context->DM.tblFERIAS.RecordCount(), 0);
    EXPECT_TRUE(Rows().empty());
    EXPECT_EQ(s.State(), VacationRecordState::Insert);
    EXPECT_TRUE(s.View().saveEnabled);

    ASSERT_TRUE(s.Save());
    EXPECT_FALSE(s.Save());  // nothing left to save
    EXPECT_EQ(context->DM.tblFERIAS.RecordCount(), 1);
    EXPECT_EQ(Rows(), std::vector<std::string>{"91 06/06/2011 05/07/2011"});
    EXPECT_TRUE(rowsOnDisk("Ferias.xml"));
    EXPECT_TRUE(rowsOnDisk("Ocorrencias.xml"));
}

// From 02/06/2015 an acquisition period may be taken in two periods of rest, one of at least 14
// days: 14 first, then the 16 left; a second period that leaves days or passes them is refused.
TEST_F(VacationSessionTest, ASplitOf14And16)
{
    clock.Set(D(20, 5, 2017));
    Employee(D(1, 3, 2015), M("1500"));
    VacationSession& s = Session();
    ASSERT_TRUE(s.Mark());
    EXPECT_EQ(s.View().restDays, 30);
    s.SetStart(D(2, 5, 2016));
    s.SetRestDays(14);
    EXPECT_EQ(s.View().ferias, "700,00");  // 1500 × 14 ÷ 30
    ASSERT_TRUE(s.Save()) << messages.Texts().back();
    VacationView v = s.View();
    EXPECT_EQ(v.daysLeft, 16);
    EXPECT_EQ(v.partChoices, (std::vector<std::string>{"02/05/2016 a 15/05/2016 (14 dias)",
                                                        "Marcar outro período (restam 16 dias)"}));
    EXPECT_EQ(v.statusText, "Férias em aberto");

    ASSERT_TRUE(s.ShowPart(1));
    ASSERT_TRUE(s.Mark());
    EXPECT_EQ(s.View().restDays, 16);
    s.SetStart(D(1, 8, 2016));
    s.SetRestDays(10);
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(messages.Texts().back(), "O segundo período de férias deve completar os 16 dias de descanso que "
                                       "restam: a lei não permite um terceiro período.");
    s.SetRestDays(17);
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(messages.Texts().back(),
              "Restam apenas 16 dia(s) de férias deste período aquisitivo; 17 dia(s) é mais do que o devido.");
    s.SetRestDays(16);
    ASSERT_TRUE(s.Save()) << messages.Texts().back();
    v = s.View();
    EXPECT_EQ(v.daysLeft, 0);
    EXPECT_EQ(v.partChoices.size(), 2u);
    EXPECT_EQ(v.endText, "16/08/2016");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"91 02/05/2016 15/05/2016", "91 01/08/2016 16/08/2016"}));
    EXPECT_EQ(VacationDaysLeft(*context, D(20, 5, 2017)).front().daysLeft, 0);
}

// The abono once per acquisition period, and no split without a period of 14 days.
TEST_F(VacationSessionTest, ASplitRefusesASecondAbonoAndShortPeriods)
{
    clock.Set(D(20, 5, 2017));
    Employee(D(1, 3, 2015), M("1500"));
    VacationSession& s = Session();
    ASSERT_TRUE(s.Mark());
    s.SetStart(D(2, 5, 2016));
    s.SetAbono(true);
    EXPECT_EQ(s.View().restDays, 20);
    s.SetRestDays(8);  // 8 now and 12 later: neither reaches 14
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(messages.Texts().back(),
              "Um dos dois períodos de férias deve ter pelo menos 14 dias corridos (LC 150/2015, art. 17, § 2º).");
    s.SetRestDays(14);
    ASSERT_TRUE(s.Save()) << messages.Texts().back();
    EXPECT_EQ(s.View().daysLeft, 6);
    ASSERT_TRUE(s.ShowPart(1));
    ASSERT_TRUE(s.Mark());
    s.SetStart(D(1, 8, 2016));
    s.SetAbono(true);
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(messages.Texts().back(),
              "O abono pecuniário deste período aquisitivo já foi concedido com as férias iniciadas em 02/05/2016.");
}

// A part-time contract of 20 hours a week (LC 150/2015 art. 3 § 3): its periods completed under
// the law earn 14 days, of which the abono sells 4; the one completed before earns 30.
TEST_F(VacationSessionTest, APartTimeContractEarnsTheDaysOfItsWeeklyHours)
{
    clock.Set(D(20, 5, 2017));
    Employee(D(1, 3, 2014), M("900"));
    Cursor& contract = context->DM.tblCONTRATO;
    ASSERT_TRUE(contract.Edit());
    ASSERT_TRUE(contract.SetFloat("HORAS_SEMANA", 20));
    ASSERT_TRUE(contract.Post());
    context->selection.RefreshContractState();
    SavedVacation(1, D(2, 3, 2015));  // 01/03/2014 to 28/02/2015: the 30 days before the law

    VacationSession& s = Session();
    ASSERT_EQ(s.ShownPeriod()->number, 2);
    EXPECT_EQ(s.DueDays(), 14);
    EXPECT_EQ(s.View().daysLeft, 14);
    ASSERT_TRUE(s.Mark());
    EXPECT_EQ(s.View().restDays, 14);
    s.SetAbono(true);
    EXPECT_EQ(s.Record().soldDays, 4);
    EXPECT_EQ(s.View().restDays, 10);
    s.SetStart(D(4, 4, 2016));
    EXPECT_EQ(s.View().ferias, "300,00");      // 900 × 10 ÷ 30
    EXPECT_EQ(s.View().abonoValue, "160,00");  // 900 × 4 ÷ 30, plus its third
    ASSERT_TRUE(s.Save()) << messages.Texts().back();
    EXPECT_EQ(s.View().daysLeft, 0);
    EXPECT_EQ(s.View().statusText, "Férias registradas");
    const auto left = VacationDaysLeft(*context, D(20, 5, 2017));
    ASSERT_EQ(left.size(), 3u);
    EXPECT_EQ(left[0].dueDays, 30);
    EXPECT_EQ(left[1].dueDays, 14);
    EXPECT_EQ(left[1].daysLeft, 0);
    EXPECT_EQ(left[2].daysLeft, 14);

    // More than the period's days is refused with its own count.
    ASSERT_TRUE(s.StepPeriod(1));
    ASSERT_TRUE(s.Mark());
    EXPECT_EQ(s.View().restDays, 14);
    s.SetStart(D(3, 4, 2017));
    s.SetRestDays(15);
    EXPECT_FALSE(s.Save());
    EXPECT_EQ(messages.Texts().back(),
              "Restam apenas 14 dia(s) de férias deste período aquisitivo; 15 dia(s) é mais do que o devido.");
}

}  // namespace
}  // namespace kelvora::test
