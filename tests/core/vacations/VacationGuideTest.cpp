#include <gtest/gtest.h>

#include "core/vacations/VacationFixture.h"
#include "documents/DocumentLines.h"
#include "occurrences/OccurrenceTypes.h"
#include "payroll/MonthlyPay.h"
#include "payroll/PayStatements.h"
#include "vacations/VacationDocuments.h"
#include "vacations/VacationSession.h"

namespace kelvora::test {
namespace {

// The guide button of a saved vacation: until 2015-09 the DARF of its IRRF; from 2015-10 the
// statement of the single guide of the month it is paid, as the monthly pay computes that month.
class VacationGuide : public VacationFixture {
protected:
    void Save(DateTime admission, DateTime start, const char* salary)
    {
        UseInstalledLaw();
        const std::filesystem::path modelos = std::filesystem::path(KELVORA_SOURCE_DIR) / "install/modelos";
        std::filesystem::create_directories(paths.TemplatesDir());
        for (const char* name : {"DemonstrativoDAE.html", "darf.html"})
            std::filesystem::copy_file(modelos / name, paths.TemplatesDir() / name,
                                       std::filesystem::copy_options::overwrite_existing);
        Employee(admission, M(salary));
        session = std::make_unique<VacationSession>(*context);
        RegisterVacationDocumentFillers(*context, *session);
        ASSERT_TRUE(session->Activate());
        ASSERT_TRUE(session->Mark());
        session->SetStart(start);
        ASSERT_TRUE(session->Save());
    }

    std::string Guide()
    {
        // As the window does: the guide is gathered, then requested.
        EXPECT_TRUE(session->PrepareGuide());
        const std::string path = VacationGuideTemplate(*context, session->Record());
        context->documents.SetDocumentCode(kVacationGuideCode);
        const DocumentService::Page page = context->documents.ShowDocument(path);
        context->documents.ClearDocumentCode();
        EXPECT_TRUE(page.ok) << page.error;
        return JoinLines(context->documents.Lines());
    }

    std::unique_ptr<VacationSession> session;
};

TEST_F(VacationGuide, From2015TheStatementOfTheMonthPaid)
{
    clock.Set(D(1, 12, 2025));
    Save(D(1, 3, 2024), D(7, 7, 2025), "2200");
    EXPECT_TRUE(VacationGuideIsMonthlyStatement(*context, session->Record()));
    EXPECT_EQ(VacationGuideTemplate(*context, session->Record()), kPayDaeTemplate);
    EXPECT_EQ(session->View().guideCaption, "Guia (DAE do mês)");
    EXPECT_TRUE(session->View().guideVisible);
    const std::string text = Guide();
    EXPECT_NE(text.find("07/2025"), std::string::npos);
    // July's FGTS: 8 % of the salary days (425,81) and the vacation (2 933,33).
    EXPECT_NE(text.find("268,73"), std::string::npos) << text;
    EXPECT_EQ(text.find("{LinhasDAE}"), std::string::npos);
}

// With July's pay sheet stored, the statement is the stored sheet's, not a fresh build: an
// absence recorded after the sheet was saved does not change it until the sheet is redone.
TEST_F(VacationGuide, TheStatementReadsTheMonthsStoredPaySheet)
{
    clock.Set(D(1, 12, 2025));
    Save(D(1, 3, 2024), D(7, 7, 2025), "2200");
    MonthlyPay& july = Pay(2025, 7);
    july.Build();
    ASSERT_EQ(july.Save().status, PaySaveStatus::Saved);
    Add(D(2, 7, 2025), kUnjustifiedAbsence);
    const std::string text = Guide();
    EXPECT_NE(text.find("268,73"), std::string::npos) << text;  // the stored sheet's FGTS
    EXPECT_EQ(text.find("263,05"), std::string::npos) << text;  // not a day less (2200 ÷ 31 × 8 %)
}

TEST_F(VacationGuide, In2011TheDarfOfItsIncomeTax)
{
    clock.Set(D(20, 5, 2011));
    Save(D(15, 3, 2010), D(6, 6, 2011), "4000");
    EXPECT_FALSE(VacationGuideIsMonthlyStatement(*context, session->Record()));
    EXPECT_EQ(VacationGuideTemplate(*context, session->Record()), kDarfTemplate);
    EXPECT_EQ(session->View().guideCaption, "IRRF (DARF)");
    EXPECT_TRUE(session->View().guideVisible);
    ASSERT_GT(session->Record().irpf, Money());
    const std::string text = Guide();
    EXPECT_NE(text.find(FormatMoneyN(session->Record().irpf)), std::string::npos);
}

// The caption by the era of the month paid (two days before the start): the DARF until
// competence 2015-09, the month's statement from 2015-10; none decided without a start.
TEST_F(VacationGuide, TheCaptionByTheEraOfTheMonthPaid)
{
    UseInstalledLaw();
    const struct {
        DateTime start;
        const char* caption;
    } cases[] = {
        {D(6, 6, 2011), "IRRF (DARF)"},
        {D(2, 10, 2015), "IRRF (DARF)"},        // paid on 30/09/2015
        {D(3, 10, 2015), "Guia (DAE do mês)"},  // paid on 01/10/2015
        {D(7, 7, 2025), "Guia (DAE do mês)"},
        {0, "IRRF (DARF)"},
    };
    for (const auto& c : cases) {
        VacationRecord record;
        record.start = c.start;
        EXPECT_EQ(VacationGuideCaption(VacationGuideIsMonthlyStatement(*context, record)), c.caption)
            << DateText(c.start);
    }
}

}  // namespace
}  // namespace kelvora::test
