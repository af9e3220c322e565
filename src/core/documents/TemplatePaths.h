#pragma once

namespace kelvora {

// Every page template the program fills, once, as the viewer is asked for it: relative to the
// program's folder, with the backslash the stored paths have always had. A document that several
// windows show (the GPS, the DARF, the thirteenth's request) has one constant for all of them.

// Pay month.
inline constexpr const char* kPayReceiptTemplate = "modelos\\ReciboSalario.html";
inline constexpr const char* kPayDaeTemplate = "modelos\\DemonstrativoDAE.html";
inline constexpr const char* kPayMemoryTemplate = "modelos\\MemoriaCalculo.html";
inline constexpr const char* kAdvanceReceiptTemplate = "modelos\\AdiantSalarial.html";
inline constexpr const char* kCashVoucherReceiptTemplate = "modelos\\ReciboValeTransporteDinheiro.html";
inline constexpr const char* kIncomeStatementTemplate = "modelos\\InformeRendimentos.html";
inline constexpr const char* kHistoryTemplate = "modelos\\Historico.html";

// The guides before the single guide, shared by the pay, the vacation, the thirteenth and the
// termination.
inline constexpr const char* kGpsTemplate = "modelos\\GPS_prev.html";
inline constexpr const char* kDarfTemplate = "modelos\\darf.html";

// FGTS.
inline constexpr const char* kGfipTemplate = "modelos\\GFIPDOME.html";
inline constexpr const char* kFgtsStatementTemplate = "modelos\\DemonstrativoFGTS.html";

// Vacation.
inline constexpr const char* kVacationReceiptTemplate = "modelos\\ReciboFerias.html";
inline constexpr const char* kAbonoRequestTemplate = "modelos\\ReqAbonoPecun.html";
inline constexpr const char* kVacationNoticeTemplate = "modelos\\AvisoFerias.html";
inline constexpr const char* kVacationMemoryTemplate = "modelos\\MemoriaCalculoFerias.html";

// Thirteenth salary (the request is also offered by the vacation window).
inline constexpr const char* kThirteenthFirstReceiptTemplate = "modelos\\ReciboAdiantDecTerc.html";
inline constexpr const char* kThirteenthSecondReceiptTemplate = "modelos\\ReciboDecTerc.html";
inline constexpr const char* kThirteenthRequestTemplate = "modelos\\Solic13Salario.html";
inline constexpr const char* kThirteenthMemoryTemplate = "modelos\\MemoriaCalculoDecimo.html";

// Termination.
inline constexpr const char* kWorkedNoticeTemplate = "modelos\\AvisoPrevioEmp.html";
inline constexpr const char* kPaidNoticeTemplate = "modelos\\AvisoDemissao.html";
inline constexpr const char* kResignationWorkedTemplate = "modelos\\PedeDemissao_comAVP.html";
inline constexpr const char* kResignationDiscountedTemplate = "modelos\\PedeDemissao_semAVP.html";
inline constexpr const char* kResignationWaivedTemplate = "modelos\\PedeDemissao_dispAVP.html";
inline constexpr const char* kJustCauseTemplate = "modelos\\ComunicadoJustaCausa.html";
inline constexpr const char* kTrctTemplate = "modelos\\TRCT_g.html";
inline constexpr const char* kTerminationMemoryTemplate = "modelos\\MemoriaRescisao.html";
inline constexpr const char* kTerminationGrfcTemplate = "modelos\\GRFC4.html";
inline constexpr const char* kTerminationStatementTemplate = "modelos\\DemonstrativoDAERescisao.html";

// Forms and receipts ("FORMULÁRIOS E RECIBOS") and the contract.
inline constexpr const char* kWorkCardDeliveryTemplate = "modelos\\CTPS_Entrega.html";
inline constexpr const char* kWorkCardReturnTemplate = "modelos\\CTPS_Devolucao.html";
inline constexpr const char* kDependantsTemplate = "modelos\\Dependentes.html";
inline constexpr const char* kVoucherOptionTemplate = "modelos\\ValeTransporte_Opcao.html";
inline constexpr const char* kVoucherNoOptionTemplate = "modelos\\ValeTransporte_Nao_Opcao.html";
inline constexpr const char* kVoucherReceiptTemplate = "modelos\\ReciboValeTransportes.html";
inline constexpr const char* kWarningLetterTemplate = "modelos\\Advertencia.html";
inline constexpr const char* kContractTemplate = "modelos\\ContratoTrab.html";
inline constexpr const char* kContractCheckTemplate = "modelos\\ConferirContrato.html";

// The time record's monthly sheet ("Folha de ponto").
inline constexpr const char* kTimeSheetTemplate = "modelos\\FolhaPonto.html";

// Line templates, by file name in the templates folder: one per row of a page.
inline constexpr const char* kHistoryLineTemplate = "linhahistorico.dat";
inline constexpr const char* kGfipLineTemplate = "gfip_lin.dat";
inline constexpr const char* kTimeSheetLineTemplate = "linhaponto.dat";

}  // namespace kelvora
