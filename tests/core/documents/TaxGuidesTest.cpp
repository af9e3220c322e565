#include <gtest/gtest.h>

#include <functional>

#include "common/Legislation.h"
#include "documents/TaxGuides.h"
#include "payroll/PayDocuments.h"
#include "termination/TerminationGuides.h"
#include "thirteenth/ThirteenthDocuments.h"
#include "vacations/VacationDocuments.h"

namespace kelvora {
namespace {

std::string Filled(const char* text, const std::function<void(DocumentLines&)>& fill)
{
    DocumentLines lines = SplitLines(text);
    fill(lines);
    return JoinLines(lines);
}

// Each window once had its own GPS and DARF filler; the one filler with each window's values
// prints what each printed: the pay and the termination "0,00" for a zero or sub-cent amount, the
// vacation and the thirteenth nothing; only the termination dates its DARF.
TEST(GuideDocuments, EachWindowsGpsAsItPrintedIt)
{
    const DateTime due = EncodeDate(2011, 1, 17);
    const struct Case {
        const char* name;
        Money total;
        GpsValues (*make)(Money total, DateTime due);
        const char* expected;
    } cases[] = {
        {"pay", Money::FromCents(131500),
         [](Money t, DateTime) { return PayGpsValues(t, 2010, 12, LawRules()); }, "1.315,00|1.315,00|12/2010|17/01/2011"},
        {"pay zero", Money(), [](Money t, DateTime) { return PayGpsValues(t, 2010, 12, LawRules()); },
         "0,00|0,00|12/2010|17/01/2011"},
        {"pay sub-cent", Money::FromScaled(49),
         [](Money t, DateTime) { return PayGpsValues(t, 2010, 12, LawRules()); }, "0,00|0,00|12/2010|17/01/2011"},
        {"thirteenth", Money::FromCents(131500),
         [](Money t, DateTime d) { return ThirteenthGpsValues(t - Money::FromCents(500), Money::FromCents(500), 2010, d); },
         "1.315,00|1.315,00|12/2010|17/01/2011"},
        {"thirteenth zero", Money(), [](Money t, DateTime d) { return ThirteenthGpsValues(t, Money(), 2010, d); },
         "||12/2010|17/01/2011"},
        {"thirteenth sub-cent", Money::FromScaled(49),
         [](Money t, DateTime d) { return ThirteenthGpsValues(t, Money(), 2010, d); }, "||12/2010|17/01/2011"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Filled("{Valor}|{Total}|{Compet}|{Vencimento}",
                         [&](DocumentLines& l) { FillGps(l, c.make(c.total, due)); }),
                  c.expected)
            << c.name;
    }

    // The termination's GPS is the pay's of the separation month.
    TerminationResult r;
    r.dates.separation = EncodeDate(2010, 12, 20);
    EXPECT_EQ(Filled("{Valor}|{Compet}|{Vencimento}",
                     [&](DocumentLines& l) { FillGps(l, TerminationGpsValues(r, LawRules())); }),
              "0,00|12/2010|17/01/2011");
}

TEST(GuideDocuments, EachWindowsDarfAsItPrintedIt)
{
    TerminationResult separated;
    separated.dates.separation = EncodeDate(2011, 12, 20);
    const struct Case {
        const char* name;
        DarfValues (*make)(Money irrf, const TerminationResult& r);
        Money irrf;
        const char* expected;
    } cases[] = {
        {"pay", [](Money m, const TerminationResult&) { return PayDarfValues(m); }, Money::FromCents(110050),
         "1.100,50|1.100,50||"},
        {"pay zero", [](Money m, const TerminationResult&) { return PayDarfValues(m); }, Money(), "0,00|0,00||"},
        {"vacation", [](Money m, const TerminationResult&) { return VacationDarfValues(m); }, Money::FromCents(1250),
         "12,50|12,50||"},
        {"vacation zero", [](Money m, const TerminationResult&) { return VacationDarfValues(m); }, Money(), "|||"},
        {"vacation sub-cent", [](Money m, const TerminationResult&) { return VacationDarfValues(m); },
         Money::FromScaled(-99), "|||"},
        {"thirteenth", [](Money m, const TerminationResult&) { return ThirteenthDarfValues(m); },
         Money::FromCents(1250), "12,50|12,50||"},
        {"thirteenth zero", [](Money m, const TerminationResult&) { return ThirteenthDarfValues(m); }, Money(), "|||"},
        {"termination", [](Money m, const TerminationResult& r) {
             TerminationResult withTax = r;
             withTax.irrfTotal = m;
             return TerminationDarfValues(withTax);
         }, Money(), "0,00|0,00|20/12/2011|20/12/2011"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Filled("{V_IRPF}|{V_TOTIRPF}|{Data}|{PerAp}",
                         [&](DocumentLines& l) { FillDarf(l, c.make(c.irrf, separated)); }),
                  c.expected)
            << c.name;
    }
}

}  // namespace
}  // namespace kelvora
