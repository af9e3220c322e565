#include <gtest/gtest.h>

#include "common/Formats.h"
#include "core/termination/TerminationTestInputs.h"
#include "termination/TerminationFlow.h"

using namespace kelvora;
using namespace kelvora::test;

namespace {

using P = TerminationPage;
using TR = TerminationReason;

TerminationPeople Woman(bool experience = false)
{
    TerminationPeople people;
    people.sex = "F";
    people.admission = Day(1, 3, 2011);
    people.experienceContract = experience;
    if (experience) people.experience = {90, 45, 45};
    return people;
}

TerminationLaw LawAt(DateTime day)
{
    std::vector<TaxTableProblem> problems;
    return Legislation::Load(KELVORA_SOURCE_DIR "/install/conf", problems).AtDate(day, ConfiguredRates()).termination;
}

// A new record taken to the calculation page by reason `reason`.
TerminationFlow NewToCalculation(TR reason, DateTime date, TerminationPeople people = Woman(true))
{
    TerminationFlow flow;
    flow.Activate(std::nullopt, people);
    flow.CheckReason(reason);
    EXPECT_TRUE(flow.AdvanceFromReason().moved);
    if (flow.Page() == P::Notice) flow.CheckPaidNotice();
    if (flow.Page() == P::Resignation) flow.CheckResignationBox(1);
    if (reason != TR::ExperienceEnd) flow.SetDate(date);
    if (reason == TR::PregnantDismissal) flow.SetChildBirth(date + 60);  // the notice page asks it
    FlowStep step;
    if (flow.Page() == P::Notice) step = flow.AdvanceFromNotice();
    else if (flow.Page() == P::Resignation) step = flow.AdvanceFromResignation();
    else step = flow.AdvanceFromOther(LawAt(date));
    EXPECT_TRUE(step.moved) << step.message;
    EXPECT_TRUE(step.calculate);
    EXPECT_EQ(flow.Page(), P::Calculation);
    return flow;
}

}  // namespace

TEST(TerminationFlow, ReasonsEnabledBySexAndExperience)
{
    TerminationFlow flow;
    TerminationPeople man = Woman(false);
    man.sex = "Masculino";
    flow.Activate(std::nullopt, man);
    EXPECT_FALSE(flow.ReasonEnabled(TR::PregnantDismissal));
    for (TR r : {TR::ExperienceEnd, TR::ExperienceBreakByEmployee, TR::ExperienceBreakByEmployer})
        EXPECT_FALSE(flow.ReasonEnabled(r));
    for (TR r : {TR::DismissalWithoutCause, TR::Resignation, TR::Death, TR::Retirement, TR::JustCause, TR::Agreement})
        EXPECT_TRUE(flow.ReasonEnabled(r));
    flow.CheckReason(TR::PregnantDismissal);
    EXPECT_FALSE(flow.CanAdvanceFromReason());

    flow.Activate(std::nullopt, Woman(true));
    EXPECT_TRUE(flow.ReasonEnabled(TR::PregnantDismissal));
    EXPECT_TRUE(flow.ReasonEnabled(TR::ExperienceEnd));
}

TEST(TerminationFlow, EachReasonGoesToItsPageWithItsCode)
{
    struct Case { TR reason; P page; int code; };
    for (const Case& c : {Case{TR::DismissalWithoutCause, P::Notice, 10}, Case{TR::Resignation, P::Resignation, 20},
                          Case{TR::Death, P::OtherReasons, 30}, Case{TR::JustCause, P::OtherReasons, 80},
                          Case{TR::PregnantDismissal, P::Notice, 90},
                          Case{TR::Agreement, P::OtherReasons, termination_code::kAgreement}}) {
        TerminationFlow flow;
        flow.Activate(std::nullopt, Woman(true));
        flow.CheckReason(c.reason);
        EXPECT_TRUE(flow.AdvanceFromReason().moved);
        EXPECT_EQ(flow.Page(), c.page);
        EXPECT_EQ(flow.Record().code, c.code);
        EXPECT_FALSE(flow.Record().paidNotice);
    }
}

TEST(TerminationFlow, TheNoticeDateChecks)
{
    TerminationFlow flow;
    flow.Activate(std::nullopt, Woman());
    flow.CheckReason(TR::DismissalWithoutCause);
    flow.AdvanceFromReason();
    EXPECT_FALSE(flow.AdvanceFromNotice().moved);  // no box checked
    flow.CheckWorkedNotice();
    FlowStep step = flow.AdvanceFromNotice();
    EXPECT_FALSE(step.moved);
    EXPECT_EQ(step.message, "Data inválida");
    flow.SetDate(Day(28, 2, 2011));
    step = flow.AdvanceFromNotice();
    EXPECT_EQ(step.message, "Data inválida! Anterior à admissão [01/03/2011]");
    EXPECT_EQ(flow.Page(), P::Notice);

    // Code 11 with DATA 01/02: the page shows the notice's 30th day, as the calculation counts it.
    flow.SetDate(Day(1, 2, 2012));
    EXPECT_EQ(DateText(flow.NoticeSeparationShown()), "02/03/2012");
    flow.SetDate(Day(1, 2, 2013));
    EXPECT_EQ(DateText(flow.NoticeSeparationShown()), "03/03/2013");
    step = flow.AdvanceFromNotice();
    EXPECT_TRUE(step.moved);
    EXPECT_EQ(flow.Record().code, 11);
    EXPECT_FALSE(flow.Record().paidNotice);
}

TEST(TerminationFlow, NoticeCodesAndTheirPaidFlag)
{
    EXPECT_EQ(NewToCalculation(TR::DismissalWithoutCause, Day(5, 5, 2012)).Record().code, 12);
    EXPECT_TRUE(NewToCalculation(TR::DismissalWithoutCause, Day(5, 5, 2012)).Record().paidNotice);
    EXPECT_EQ(NewToCalculation(TR::PregnantDismissal, Day(5, 5, 2012)).Record().code, 92);

    TerminationFlow flow;
    flow.Activate(std::nullopt, Woman());
    flow.CheckReason(TR::Resignation);
    flow.AdvanceFromReason();
    flow.SetDate(Day(5, 5, 2012));
    for (auto [box, code, paid] : {std::tuple{2, 22, true}, std::tuple{3, 23, false}, std::tuple{1, 21, false}}) {
        flow.CheckResignationBox(box);
        EXPECT_TRUE(flow.AdvanceFromResignation().moved);
        EXPECT_EQ(flow.Record().code, code);
        EXPECT_EQ(flow.Record().paidNotice, paid);
        flow.Back();
        EXPECT_EQ(flow.Page(), P::Resignation);
    }
}

TEST(TerminationFlow, TheExperienceDateLimit)
{
    TerminationFlow flow;
    flow.Activate(std::nullopt, Woman(true));  // admitted 01/03/2011, 90 (45 + 45)
    flow.CheckReason(TR::ExperienceEnd);
    flow.AdvanceFromReason();
    EXPECT_EQ(DateText(flow.Record().date), "29/05/2011");  // fixed to the end of the term
    EXPECT_FALSE(flow.OtherDateEditable());
    EXPECT_EQ(flow.ExperienceNotes("90 dias (45 + 45)"),
              "Prazo do contrato: 90 dias (45 + 45).\nInício: 01/03/2011.\n"
              "Caso o afastamento ocorra em data diferente de 14/04/2011 ou 29/05/2011,\n"
              "a rescisão será considerada quebra de contrato.");

    flow.Activate(std::nullopt, Woman(true));
    flow.CheckReason(TR::ExperienceBreakByEmployer);
    flow.AdvanceFromReason();
    EXPECT_EQ(flow.OtherDateLabel(), "Data do afastamento:");
    flow.SetDate(Day(30, 5, 2011));
    EXPECT_EQ(flow.AdvanceFromOther(LawAt(Day(30, 5, 2011))).message, "Data inválida");
    flow.SetDate(Day(28, 2, 2011));
    EXPECT_EQ(flow.AdvanceFromOther(LawAt(Day(28, 2, 2011))).message, "Data inválida");
    flow.SetDate(Day(29, 5, 2011));
    EXPECT_TRUE(flow.AdvanceFromOther(LawAt(Day(29, 5, 2011))).moved);
}

TEST(TerminationFlow, TheAgreementOnlyFrom11November2017)
{
    TerminationFlow flow;
    flow.Activate(std::nullopt, Woman());
    flow.CheckReason(TR::Agreement);
    flow.AdvanceFromReason();
    flow.SetDate(Day(10, 11, 2017));
    const FlowStep refused = flow.AdvanceFromOther(LawAt(Day(10, 11, 2017)));
    EXPECT_FALSE(refused.moved);
    EXPECT_NE(refused.message.find("11/11/2017"), std::string::npos);
    flow.SetDate(Day(11, 11, 2017));
    EXPECT_TRUE(flow.AdvanceFromOther(LawAt(Day(11, 11, 2017))).moved);
    EXPECT_EQ(TerminationCodeText(flow.Record().code), "AC");
}

TEST(TerminationFlow, BackFromTheCalculation)
{
    struct Case { TR reason; P back; };
    for (const Case& c : {Case{TR::DismissalWithoutCause, P::Notice}, Case{TR::Resignation, P::Resignation},
                          Case{TR::Death, P::OtherReasons}, Case{TR::ExperienceBreakByEmployee, P::OtherReasons},
                          Case{TR::Retirement, P::Reason}, Case{TR::JustCause, P::Reason},
                          Case{TR::PregnantDismissal, P::Notice}, Case{TR::Agreement, P::OtherReasons},
                          Case{TR::IndirectTermination, P::OtherReasons}, Case{TR::MutualFault, P::OtherReasons}}) {
        const bool experience = c.reason == TR::ExperienceBreakByEmployee;
        TerminationFlow flow = NewToCalculation(c.reason, experience ? Day(20, 5, 2011) : Day(20, 5, 2018), Woman(true));
        flow.Back();
        EXPECT_EQ(flow.Page(), c.back) << static_cast<int>(c.reason);
        flow.Back();
        EXPECT_EQ(flow.Page(), P::Reason);
    }
}

TEST(TerminationFlow, AnExistingRecord)
{
    TerminationFlow flow;
    flow.Activate(TerminationRecord{92, Day(10, 5, 2012), true}, Woman());
    EXPECT_EQ(flow.Page(), P::Existing);
    EXPECT_FALSE(flow.IsNew());
    EXPECT_EQ(flow.ExistingReasonText(), "Dispensa da empregada gestante sem justa causa");
    EXPECT_EQ(flow.ExistingNoticeText(), "");
    EXPECT_TRUE(flow.CalculateExisting().calculate);
    flow.Back();
    EXPECT_EQ(flow.Page(), P::Existing);  // an existing record goes back to its page

    flow.Activate(TerminationRecord{11, Day(10, 5, 2012), false}, Woman());
    EXPECT_EQ(flow.ExistingNoticeText(), "Obs: O empregado vai cumprir 30 dias de aviso prévio");
    flow.Activate(TerminationRecord{termination_code::kAgreement, Day(10, 5, 2019), false}, Woman());
    EXPECT_EQ(flow.ExistingReasonText(), "Acordo entre empregado e empregador");

    // A code outside 10 to 92 opens on the reason page.
    flow.Activate(TerminationRecord{5, Day(10, 5, 2012), false}, Woman());
    EXPECT_EQ(flow.Page(), P::Reason);
    flow.Activate(TerminationRecord{0, 0, false}, Woman());
    EXPECT_EQ(flow.Page(), P::Reason);
}

TEST(TerminationFlow, WhatClosingKeeps)
{
    ScriptedMessages messages;
    // A new record closed on the reason page: deleted without a question.
    TerminationFlow flow;
    flow.Activate(std::nullopt, Woman());
    EXPECT_FALSE(flow.Close(messages));
    flow.CheckReason(TR::Death);
    EXPECT_FALSE(flow.Close(messages));
    EXPECT_TRUE(messages.Entries().empty());

    // On the calculation page: the question decides.
    flow = NewToCalculation(TR::DismissalWithoutCause, Day(5, 5, 2012));
    messages.QueueAnswer(kAnswerNo);
    EXPECT_FALSE(flow.Close(messages));
    messages.QueueAnswer(kAnswerYes);
    EXPECT_TRUE(flow.Close(messages));
    ASSERT_EQ(messages.Entries().size(), 2u);
    EXPECT_EQ(messages.Entries()[0].text, "Você deseja manter o registro de rescisão?");
    EXPECT_EQ(messages.Entries()[0].buttons, "SN");

    // A new record on the notice page without a date: nothing to keep, no question.
    messages.Clear();
    flow.Activate(std::nullopt, Woman());
    flow.CheckReason(TR::Resignation);
    flow.AdvanceFromReason();
    EXPECT_FALSE(flow.Close(messages));
    // With a letter shown and a date, the question is asked.
    flow.CheckResignationBox(2);
    flow.SetDate(Day(5, 5, 2012));
    flow.AdvanceFromResignation();
    flow.Back();
    flow.LetterShown();
    messages.QueueAnswer(kAnswerYes);
    EXPECT_TRUE(flow.Close(messages));
    EXPECT_EQ(messages.Entries().size(), 1u);

    // An existing record is kept without a question; deleted, it is not.
    messages.Clear();
    flow.Activate(TerminationRecord{12, Day(10, 5, 2012), true}, Woman());
    EXPECT_TRUE(flow.Close(messages));
    flow.DeleteRecord();
    EXPECT_EQ(flow.Page(), P::Reason);
    EXPECT_TRUE(flow.IsNew());
    EXPECT_FALSE(flow.Close(messages));
    EXPECT_TRUE(messages.Entries().empty());
}
