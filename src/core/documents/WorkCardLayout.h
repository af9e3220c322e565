#pragma once

namespace kelvora {

// Where the annotations stand on the work-card pictures, in the coordinates of the scrollable
// area the picture is shown in (its top-left corner at 6, 6). An annotation's text box starts 5
// pixels right of x and 5 pixels above y, so its 12-pixel text sits on the line drawn at about
// y + 2 of the area (y - 4 of the picture). The picture tool draws the cards from these same
// points, so lines and annotations cannot drift apart.
struct CardPoint {
    int x = 0;
    int y = 0;
};

// The picture's top-left corner in the scrollable area.
inline constexpr CardPoint kCardPictureOrigin{6, 6};
// The annotation's text box relative to its point.
inline constexpr int kCardTextOffsetX = 5;
inline constexpr int kCardTextOffsetY = -5;
// Pixel size of the annotation font.
inline constexpr int kCardTextPixelSize = 12;

namespace card {

// "CONTRATO DE TRABALHO" (Contratacao.jpg; the same page heads Demissao.jpg).
inline constexpr CardPoint kEmployerName{98, 87};
// "CEI/CPF nº": the household employer is identified by the CPF.
inline constexpr CardPoint kEmployerDocument{98, 114};
inline constexpr CardPoint kEmployerAddress{54, 141};
inline constexpr CardPoint kEmployerCity{86, 167};
inline constexpr CardPoint kEmployerUf{320, 167};
inline constexpr CardPoint kEstablishment{167, 193};
inline constexpr CardPoint kOccupationTitle{68, 220};
inline constexpr CardPoint kOccupationCode{314, 245};
inline constexpr CardPoint kAdmissionDay{125, 273};
inline constexpr CardPoint kAdmissionMonth{197, 273};
inline constexpr CardPoint kAdmissionYear{373, 273};
inline constexpr CardPoint kSalaryLine1{177, 325};
inline constexpr CardPoint kSalaryLine2{32, 351};
// The exit date at the foot of the contract page (Demissao.jpg).
inline constexpr CardPoint kSeparationDay{101, 536};
inline constexpr CardPoint kSeparationMonth{180, 536};
inline constexpr CardPoint kSeparationYear{369, 536};

// "ALTERAÇÕES DE SALÁRIO" (AltSal.jpg): the first entry of the page.
inline constexpr CardPoint kChangeDay{121, 95};
inline constexpr CardPoint kChangeMonth{162, 95};
inline constexpr CardPoint kChangeYear{204, 95};
inline constexpr CardPoint kChangeAmount{303, 96};
inline constexpr CardPoint kChangeOccupationTitle{110, 118};
inline constexpr CardPoint kChangeOccupationCode{69, 141};
inline constexpr CardPoint kChangeReason{287, 141};

// "FÉRIAS" (Ferias.jpg): the first entry of the page.
inline constexpr CardPoint kVacationPeriod{253, 79};
inline constexpr CardPoint kVacationStartDay{55, 105};
inline constexpr CardPoint kVacationStartMonth{114, 105};
inline constexpr CardPoint kVacationStartYear{170, 106};
inline constexpr CardPoint kVacationEndDay{251, 105};
inline constexpr CardPoint kVacationEndMonth{307, 105};
inline constexpr CardPoint kVacationEndYear{362, 105};

// "ANOTAÇÕES GERAIS" (AnotacoesGerais.jpg): ruled lines, line l at (26, 120 + 28 l).
inline constexpr int kGeneralNotesX = 26;
inline constexpr int kGeneralNotesFirstY = 120;
inline constexpr int kGeneralNotesLineHeight = 28;

}  // namespace card

}  // namespace kelvora
