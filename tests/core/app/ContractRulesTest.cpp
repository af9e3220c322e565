/*
 * Tests the pure contract rules with tables of cases, streaming each case's inputs on failure. The
 * rules covered are the experience term read from the experiência flag and the prazo text, and the
 * reminder shown near the end of that term. Also covered are the lock date and messages for a
 * terminated contract, and the order in which task access is refused.
 */
#include <gtest/gtest.h>

#include "app/ContractRules.h"

using namespace kelvora;

TEST(ContractRules, ExperienceTermFromPrazo)
{
    // ExperienceTerm compares as three numbers: total days, first part, second part. A plain "60
    // dias " puts the whole term in the first part ({60, 60, 0}). An unreadable part stays 0, so
    // "90 dias (x + 45)" gives {90, 0, 45}. Any flag other than "S" gives all zeros whatever the
    // prazo says.
    struct Case { const char* experiencia; const char* prazo; ExperienceTerm term; };
    const Case cases[] = {
        {"S", "90 dias (45 + 45)", {90, 45, 45}},
        {"S", "60 dias ", {60, 60, 0}},
        {"S", "30 dias", {30, 30, 0}},
        {"S", "90", {90, 90, 0}},
        {"S", "90 dias (60 + 30)", {90, 60, 30}},
        {"S", "noventa dias", {0, 0, 0}},
        {"S", "90 dias (x + 45)", {90, 0, 45}},
        {"S", "", {0, 0, 0}},
        {"N", "90 dias (45 + 45)", {0, 0, 0}},
        {"", "60 dias", {0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseExperienceTerm(c.experiencia, c.prazo), c.term) << c.experiencia << " " << c.prazo;
}

// The admission day counts as day 1: 1 March is day 1, 31 March day 31, 30 April day 61, 29 May
// day 90. So the reminder runs only from 27 to 29 May, and the days just before and after give no
// text.
TEST(ContractRules, ReminderInTheLastThreeDaysOfTheExperience)
{
    // "90 dias (45 + 45)" from 1 March 2011: the 90th day is 29 May.
    const DateTime admission = EncodeDate(2011, 3, 1);
    struct Case { int month, day; const char* text; };
    const Case cases[] = {
        {5, 26, nullptr},
        {5, 27, "Este contrato de experiência vai terminar dentro de 2 dias"},
        {5, 28, "Este contrato de experiência vai terminar AMANHÃ !!!"},
        {5, 29, "Este contrato de experiência termina HOJE !!!"},
        {5, 30, nullptr},
    };
    for (const Case& c : cases) {
        const auto text = ExperienceReminderText(admission, 90, EncodeDate(2011, c.month, c.day));
        if (c.text) {
            ASSERT_TRUE(text.has_value()) << c.day;
            EXPECT_EQ(*text, c.text);
        } else {
            EXPECT_FALSE(text.has_value()) << c.day;
        }
    }
}

// Among the shown codes, "11", "21", "91" and " 11" (leading blank) move the date a month on, to
// 10 July. Every other shown code, including an empty or unreadable one, returns the date
// unchanged.
TEST(ContractRules, LockDateOfATerminatedContract)
{
    const DateTime june10 = EncodeDate(2011, 6, 10);
    for (const char* code : {"11", "21", "91", " 11"})
        EXPECT_EQ(ContractLockDate(june10, code), EncodeDate(2011, 7, 10)) << code;
    for (const char* code : {"01", "12", "31", "32", "xx", ""})
        EXPECT_EQ(ContractLockDate(june10, code), june10) << code;
    EXPECT_EQ(ContractLockedMessage(EncodeDate(2011, 7, 10)),
              "Este contrato foi rescindido no dia 10/07/2011\nApós essa data, nenhuma alteração nos dados é admitida");
    EXPECT_EQ(AdmissionDateMessage(EncodeDate(2011, 3, 1)), "Data inválida! Anterior à admissão [01/03/2011]");
}

// Each case breaks one fact and also breaks a fact checked later, so the expected message proves
// which check runs first. "no employer" also clears contractFilled but still gets the selection
// message. "no salary" uses a 1950 admission but still gets the salary message, so salary is
// checked before the 1960 year limit.
TEST(ContractRules, TaskAccessRulesInTheirOrder)
{
    TaskAccessFacts ok;
    ok.employerId = 1;
    ok.employeeId = 2;
    ok.contractFilled = true;
    ok.admissao = EncodeDate(2011, 3, 1);
    ok.salaryFilled = true;
    // Adding 0.5 to the encoded date makes "now" noon of 5 July 2011.
    ok.now = EncodeDate(2011, 7, 5) + 0.5;
    EXPECT_FALSE(TaskAccessRefusal(ok).has_value());

    struct Case { const char* name; void (*change)(TaskAccessFacts&); const char* message; };
    const Case cases[] = {
        {"no employer", [](TaskAccessFacts& f) { f.employerId = 0; f.contractFilled = false; },
         "Você precisa inicialmente selecionar (ou cadastrar)\no empregador e o empregado.\nOs dois primeiros botões dão acesso a essas funções."},
        {"no employee", [](TaskAccessFacts& f) { f.employeeId = 0; },
         "Você precisa inicialmente selecionar (ou cadastrar)\no empregador e o empregado.\nOs dois primeiros botões dão acesso a essas funções."},
        {"no contract", [](TaskAccessFacts& f) { f.contractFilled = false; f.admissao.reset(); },
         "O contrato ainda não está preenchido."},
        {"no admission", [](TaskAccessFacts& f) { f.admissao.reset(); f.salaryFilled = false; },
         "A data de admissão do empregado não foi informada.\nVerifique o contrato!"},
        {"admission tomorrow", [](TaskAccessFacts& f) { f.admissao = EncodeDate(2011, 7, 6); f.salaryFilled = false; },
         "A data de admissão do empregado é posterior a data atual (do computador)\nVerifique o contrato!"},
        {"no salary", [](TaskAccessFacts& f) { f.salaryFilled = false; f.admissao = EncodeDate(1950, 1, 1); },
         "O salário do empregado não foi informada.\nVerifique o contrato!"},
        {"before 1960", [](TaskAccessFacts& f) { f.admissao = EncodeDate(1959, 12, 31); },
         "O ano de admissão é anterior a 1960! Verifique o contrato."},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy of the passing facts, so changes never leak into the
        // next case.
        TaskAccessFacts facts = ok;
        c.change(facts);
        const auto refusal = TaskAccessRefusal(facts);
        ASSERT_TRUE(refusal.has_value()) << c.name;
        EXPECT_EQ(*refusal, c.message) << c.name;
    }

    // An admission dated today at midnight is not later than noon today, so it is accepted. 1
    // January 1960 is accepted too: only years before 1960 are refused.
    TaskAccessFacts today = ok;
    today.admissao = EncodeDate(2011, 7, 5);  // admitted today, asked later that day
    EXPECT_FALSE(TaskAccessRefusal(today).has_value());
    today.admissao = EncodeDate(1960, 1, 1);
    EXPECT_FALSE(TaskAccessRefusal(today).has_value());
}
