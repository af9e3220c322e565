#include <gtest/gtest.h>

#include "documents/TemplatePaths.h"
#include "termination/TerminationTemplates.h"

namespace kelvora {
namespace {

// The letter of "Carta" by the page shown and its boxes; only the box of the page shown counts.
TEST(TerminationTemplates, TheLetterByPageAndBox)
{
    const struct {
        TerminationPage page;
        bool workedNoticeBox;
        int resignationBox;
        const char* code;
        const char* templatePath;
    } cases[] = {
        {TerminationPage::Notice, true, 0, kNoticeLetterCode, kWorkedNoticeTemplate},
        {TerminationPage::Notice, false, 0, kNoticeLetterCode, kPaidNoticeTemplate},
        {TerminationPage::Notice, false, 1, kNoticeLetterCode, kPaidNoticeTemplate},
        {TerminationPage::Resignation, false, 1, kNoticeLetterCode, kResignationWorkedTemplate},
        {TerminationPage::Resignation, false, 2, kNoticeLetterCode, kResignationDiscountedTemplate},
        {TerminationPage::Resignation, true, 3, kNoticeLetterCode, kResignationWaivedTemplate},
        {TerminationPage::Resignation, false, 0, kNoticeLetterCode, ""},
        {TerminationPage::OtherReasons, true, 2, kJustCauseLetterCode, kJustCauseTemplate},
        {TerminationPage::Calculation, true, 0, kNoticeLetterCode, kPaidNoticeTemplate},
    };
    for (const auto& c : cases) {
        const TerminationDocumentChoice letter = TerminationLetterOf(c.page, c.workedNoticeBox, c.resignationBox);
        EXPECT_STREQ(letter.code, c.code) << static_cast<int>(c.page) << " " << c.resignationBox;
        EXPECT_STREQ(letter.templatePath, c.templatePath) << static_cast<int>(c.page) << " " << c.resignationBox;
    }
}

// The GPS and FGTS buttons by the era of the separation: the statement from 2015-10.
TEST(TerminationTemplates, TheGuidesByTheEraOfTheSeparation)
{
    for (const bool singleGuide : {false, true}) {
        TerminationResult result;
        result.singleGuide = singleGuide;
        EXPECT_STREQ(TerminationGpsTemplate(result), singleGuide ? kTerminationStatementTemplate : kGpsTemplate);
        EXPECT_STREQ(TerminationFgtsGuideTemplate(result),
                     singleGuide ? kTerminationStatementTemplate : kTerminationGrfcTemplate);
    }
}

}  // namespace
}  // namespace kelvora
