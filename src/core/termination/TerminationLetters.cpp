#include "termination/TerminationLetters.h"

#include "common/DateInput.h"
#include "common/DocumentTexts.h"
#include "common/Formats.h"
#include "documents/PlaceholderValue.h"

namespace kelvora {

namespace {

using PV = PlaceholderValue;

}  // namespace

std::string PregnantNoticeText(DateTime childBirth, bool worked)
{
    const std::string until = childBirth > 0 ? "até " + DateText(IncMonth(DateOnly(childBirth), 5)) + " (cinco meses após o parto)"
                                             : "até cinco meses após o parto";
    if (worked)
        return "Informamo-lhe ainda que você tem estabilidade de gestante " + until
               + " e será indenizada pelos salários desse período, com o 13º salário e as férias proporcionais.";
    return " e também pelos salários da estabilidade de gestante, " + until
           + ", com o 13º salário e as férias proporcionais.";
}

bool WorkedNoticeChosen(const TerminationDocumentState& state)
{
    return (state.page == TerminationPage::Notice && state.workedNoticeBox)
           || (state.page == TerminationPage::Resignation && state.resignationBox == 1);
}

std::string ProportionalNoticeText(const TerminationLaw& law)
{
    if (law.noticeDaysPerYear == 0) return "O aviso prévio é de 30 (trinta) dias.";
    return "O aviso prévio trabalhado é de 30 dias. Os dias de aviso proporcional a que V. Sa. tiver direito além dos "
           "30 (" + std::to_string(law.noticeDaysPerYear) + " dias por ano completo de serviço, até o total de "
           + std::to_string(law.noticeMaximumDays) + " dias) serão pagos como aviso prévio indenizado na rescisão.";
}

std::string PaidNoticeLengthText(const TerminationLaw& law)
{
    if (law.noticeDaysPerYear == 0) return "O aviso prévio, de 30 (trinta) dias, será indenizado";
    return "O aviso prévio será indenizado, na proporção do tempo de serviço prevista em lei (30 dias mais "
           + std::to_string(law.noticeDaysPerYear) + " dias por ano completo de serviço, até o total de "
           + std::to_string(law.noticeMaximumDays) + " dias)";
}

std::string PaymentDeadlineText(const TerminationLaw& law, bool workedNotice)
{
    if (law.paymentDays > 0)
        return "As verbas rescisórias serão pagas, e os documentos da rescisão entregues, até "
               + std::to_string(law.paymentDays) + " dias contados do término do contrato.";
    if (workedNotice)
        return "As verbas rescisórias serão pagas até o primeiro dia útil seguinte ao término do aviso prévio.";
    return "As verbas rescisórias serão pagas até o 10º (décimo) dia contado da data desta notificação.";
}

void FillNoticeLetter(DocumentLines& lines, TerminationDocumentState& state, const TerminationLaw& law)
{
    const DateTime n = DateOnly(state.record.date);
    const DateTime e = WorkedNoticeEnd(n);
    state.separationDate = WorkedNoticeChosen(state) ? e : n;
    const bool pregnant = state.reason == TerminationReason::PregnantDismissal;

    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{DataAfast}", PV::Data(DateText(state.separationDate)));
    ReplacePlaceholder(text, "{Data}", PV::Data(DateText(n)));
    ReplacePlaceholder(text, "{TextoAvisoProporcional}", PV::Data(ProportionalNoticeText(law)));
    ReplacePlaceholder(text, "{TextoAvisoIndenizado}", PV::Data(PaidNoticeLengthText(law)));
    ReplacePlaceholder(text, "{TextoPrazo}", PV::Data(PaymentDeadlineText(law, WorkedNoticeChosen(state))));
    const DateTime birth = state.record.childBirth;
    ReplacePlaceholder(text, "{MsgGestante}",
                       PV::Data(pregnant && state.workedNoticeBox ? PregnantNoticeText(birth, true) : ""));
    ReplacePlaceholder(text, "{MsgGestante2}",
                       PV::Data(pregnant && state.paidNoticeBox ? PregnantNoticeText(birth, false) : "."));
    lines = SplitLines(text);
}

const std::vector<std::string>& JustCauseCauses()
{
    static const std::vector<std::string> causes = {
        "Maus-tratos a idoso, enfermo, pessoa com deficiência ou criança sob os cuidados do empregado (inciso I)",
        "Ato de improbidade, isto é, desonestidade (inciso II)",
        "Incontinência de conduta ou mau procedimento (inciso III)",
        "Condenação criminal definitiva, sem suspensão da pena (inciso IV)",
        "Desídia: descaso repetido no trabalho (inciso V)",
        "Embriaguez habitual ou em serviço (inciso VI)",
        "Indisciplina ou insubordinação (inciso VIII)",
        "Abandono de emprego: faltas sem justificativa por 30 dias corridos ou mais (inciso IX)",
        "Ofensa à honra ou agressão física, em serviço, contra qualquer pessoa, salvo legítima defesa (inciso X)",
        "Ofensa à honra ou agressão física contra o empregador ou sua família, salvo legítima defesa (inciso XI)",
        "Prática constante de jogos de azar (inciso XII)",
    };
    return causes;
}

std::optional<std::string> JustCauseRefusal(int cause, const std::string& facts)
{
    if (cause < 0 || cause >= static_cast<int>(JustCauseCauses().size()))
        return std::string("Escolha a causa da justa causa (LC 150/2015, art. 27).");
    if (Trim(facts).empty())
        return std::string("Descreva os fatos que motivam a justa causa: o comunicado não pode sair sem eles.");
    return std::nullopt;
}

std::string JustCauseReasonText(int cause, const std::string& facts)
{
    if (cause < 0 || cause >= static_cast<int>(JustCauseCauses().size())) return Trim(facts);
    return JustCauseCauses()[static_cast<std::size_t>(cause)] + ". Fatos: " + Trim(facts);
}

void TakeJustCauseAnswers(TerminationDocumentState& state, const FormParameters& answers, DateTime today)
{
    state.justCauseReason = JustCauseReasonText(state.justCauseCause, answers.text);
    state.justCausePlace = answers.local;
    const DateReading reading = ReadTypedDate(Trim(answers.date), DateOnly(today));
    state.justCauseDate = reading.ok ? reading.date : 0;
}

void FillJustCauseLetter(DocumentLines& lines, const TerminationDocumentState& state, DateTime today,
                         const TerminationLaw& law)
{
    const DateTime date = state.justCauseDate != 0 ? state.justCauseDate : today;
    std::string text = JoinLines(lines);
    ReplacePlaceholder(text, "{DataAfast}", PV::Data(DateText(DateOnly(state.record.date))));
    ReplacePlaceholder(text, "{TextoPrazo}", PV::Data(PaymentDeadlineText(law, false)));
    ReplacePlaceholder(text, "{MotivoJustaCausa}", PV::Data(state.justCauseReason));
    ReplacePlaceholder(text, "{FLocal}", PV::Data(state.justCausePlace));
    ReplacePlaceholder(text, "{Data}", PV::Data(LongDateText(date)));
    lines = SplitLines(text);
}

}  // namespace kelvora
