#include "termination/TerminationTemplates.h"

#include "documents/TemplatePaths.h"

namespace kelvora {

namespace {

const char* NoticeLetterTemplate(TerminationPage page, bool workedNoticeBox, int resignationBox)
{
    if (page == TerminationPage::Resignation) {
        switch (resignationBox) {
        case 1: return kResignationWorkedTemplate;
        case 2: return kResignationDiscountedTemplate;
        case 3: return kResignationWaivedTemplate;
        default: return "";
        }
    }
    return page == TerminationPage::Notice && workedNoticeBox ? kWorkedNoticeTemplate : kPaidNoticeTemplate;
}

}  // namespace

TerminationDocumentChoice TerminationLetterOf(TerminationPage page, bool workedNoticeBox, int resignationBox)
{
    if (page == TerminationPage::OtherReasons) return {kJustCauseLetterCode, kJustCauseTemplate};
    return {kNoticeLetterCode, NoticeLetterTemplate(page, workedNoticeBox, resignationBox)};
}

const char* TerminationGpsTemplate(const TerminationResult& result)
{
    return result.singleGuide ? kTerminationStatementTemplate : kGpsTemplate;
}

const char* TerminationFgtsGuideTemplate(const TerminationResult& result)
{
    return result.singleGuide ? kTerminationStatementTemplate : kTerminationGrfcTemplate;
}

}  // namespace kelvora
