// Draws the five work-card (CTPS) pages the annotation window shows: the contract page (hiring,
// and with the exit at its foot for the termination), the general notes, the salary changes and
// the vacations. Every blank line is drawn from the annotation points of the core's layout, so an
// annotation written at its point sits on its line.
//
//   card-pictures <folder>     writes Contratacao.jpg, Demissao.jpg, AnotacoesGerais.jpg,
//                              AltSal.jpg and Ferias.jpg into the folder

#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QString>
#include <cstdio>

#include "documents/WorkCardLayout.h"

namespace {

using kelvora::CardPoint;
namespace card = kelvora::card;

constexpr int kPageWidth = 500;
const QColor kPaper(238, 243, 231);
const QColor kPrint(46, 64, 96);
const QColor kRule(120, 138, 160);
const QColor kGuilloche(221, 230, 214);

// A page, drawn in the coordinates of the annotation layout (the picture sits at 6, 6).
class CardPage {
public:
    CardPage(int height, const QString& title, int pageNumber)
        : image_(kPageWidth, height, QImage::Format_RGB32), painter_(&image_)
    {
        image_.fill(kPaper);
        painter_.setRenderHint(QPainter::Antialiasing);
        painter_.setRenderHint(QPainter::TextAntialiasing);
        // A faint security pattern, as printed cards have.
        painter_.setPen(QPen(kGuilloche, 1));
        for (int x = -height; x < kPageWidth; x += 14) painter_.drawLine(x, height, x + height, 0);
        painter_.setPen(QPen(kRule, 2));
        painter_.drawRect(4, 4, kPageWidth - 9, height - 9);

        QFont titleFont(QStringLiteral("DejaVu Serif"));
        titleFont.setPixelSize(15);
        titleFont.setBold(true);
        painter_.setFont(titleFont);
        painter_.setPen(kPrint);
        painter_.drawText(QRect(0, 18, kPageWidth, 24), Qt::AlignHCenter | Qt::AlignVCenter, title);

        QFont number(QStringLiteral("DejaVu Sans"));
        number.setPixelSize(10);
        painter_.setFont(number);
        painter_.drawText(QRect(0, height - 22, kPageWidth - 14, 14), Qt::AlignRight,
                          QString::number(pageNumber));

        labelFont_ = QFont(QStringLiteral("DejaVu Sans"));
        labelFont_.setPixelSize(11);
        smallFont_ = QFont(QStringLiteral("DejaVu Sans"));
        smallFont_.setPixelSize(9);
    }

    // A blank for the annotation at `at`, running to `endX`, with its printed label right before
    // it. Coordinates are the layout's (the scrollable area's).
    void Field(CardPoint at, int endX, const QString& label = {})
    {
        const int lineY = LineY(at.y);
        if (!label.isEmpty()) Print(label, at.x - 4, lineY - 3, Qt::AlignRight);
        Rule(at.x - 2, endX, lineY);
    }

    // Printed text: right-aligned so that it ends at `x`, or starting at `x`.
    void Print(const QString& text, int x, int baselineY, Qt::AlignmentFlag align = Qt::AlignLeft,
               bool small = false)
    {
        painter_.setFont(small ? smallFont_ : labelFont_);
        painter_.setPen(kPrint);
        const QFontMetrics metrics(painter_.font());
        const int left = align == Qt::AlignRight ? x - metrics.horizontalAdvance(text) : x;
        painter_.drawText(QPoint(left - kelvora::kCardPictureOrigin.x,
                                 baselineY - kelvora::kCardPictureOrigin.y),
                          text);
    }

    void Rule(int fromX, int toX, int y)
    {
        painter_.setPen(QPen(kRule, 1));
        const int dx = kelvora::kCardPictureOrigin.x;
        const int dy = kelvora::kCardPictureOrigin.y;
        painter_.drawLine(fromX - dx, y - dy, toX - dx, y - dy);
    }

    // The line under an annotation written at height y: its 12-pixel text box starts 5 pixels
    // above y, so the line runs just below the letters.
    static int LineY(int y) { return y + 8; }

    bool Save(const QString& file)
    {
        painter_.end();
        return image_.save(file, "JPG", 92);
    }

private:
    QImage image_;
    QPainter painter_;
    QFont labelFont_;
    QFont smallFont_;
};

void Signature(CardPage& page, int y, const QString& caption)
{
    page.Rule(200, 486, y);
    page.Print(caption, 343, y + 12, Qt::AlignLeft, true);
}

// The hiring part of the contract page.
void ContractPart(CardPage& page)
{
    page.Field(card::kEmployerName, 486, QStringLiteral("Empregador"));
    page.Field(card::kEmployerDocument, 486, QStringLiteral("CEI/CPF nº"));
    page.Field(card::kEmployerAddress, 400, QStringLiteral("Rua"));
    page.Field({428, 141}, 486, QStringLiteral("Nº"));
    page.Field(card::kEmployerCity, 290, QStringLiteral("Município"));
    page.Field(card::kEmployerUf, 360, QStringLiteral("Est."));
    page.Field(card::kEstablishment, 486, QStringLiteral("Esp. do estabelecimento"));
    page.Field(card::kOccupationTitle, 486, QStringLiteral("Cargo"));
    page.Field({82, 245}, 240, QStringLiteral("Função"));
    page.Field(card::kOccupationCode, 440, QStringLiteral("C.B.O. nº"));
    page.Field(card::kAdmissionDay, 172, QStringLiteral("Data admissão"));
    page.Field(card::kAdmissionMonth, 338, QStringLiteral("de"));
    page.Field(card::kAdmissionYear, 440, QStringLiteral("de"));
    page.Field({100, 299}, 240, QStringLiteral("Registro nº"));
    page.Field({330, 299}, 440, QStringLiteral("Fls./Ficha"));
    page.Field(card::kSalaryLine1, 486, QStringLiteral("Remuneração especificada"));
    page.Field(card::kSalaryLine2, 486);
    Signature(page, 395, QStringLiteral("Ass. do empregador"));
    page.Field({40, 424}, 230, QStringLiteral("1º"));
    page.Field({270, 424}, 470, QStringLiteral("2º"));
}

// The exit part at the foot of the contract page.
void ExitPart(CardPage& page)
{
    page.Field(card::kSeparationDay, 150, QStringLiteral("Data saída"));
    page.Field(card::kSeparationMonth, 330, QStringLiteral("de"));
    page.Field(card::kSeparationYear, 440, QStringLiteral("de"));
    Signature(page, 580, QStringLiteral("Ass. do empregador"));
    page.Field({40, 606}, 230, QStringLiteral("1º"));
    page.Field({270, 606}, 470, QStringLiteral("2º"));
    page.Field({160, 636}, 330, QStringLiteral("Com. Dispensa CD nº"));
}

bool DrawContract(const QString& folder)
{
    CardPage hiring(450, QStringLiteral("CONTRATO DE TRABALHO"), 12);
    ContractPart(hiring);
    if (!hiring.Save(folder + "/Contratacao.jpg")) return false;

    CardPage termination(666, QStringLiteral("CONTRATO DE TRABALHO"), 12);
    ContractPart(termination);
    termination.Rule(14, 486, 470);
    ExitPart(termination);
    return termination.Save(folder + "/Demissao.jpg");
}

bool DrawGeneralNotes(const QString& folder)
{
    CardPage page(450, QStringLiteral("ANOTAÇÕES GERAIS"), 46);
    page.Print(QStringLiteral("(Anotações e registros feitos pelo empregador)"), 150, 78, Qt::AlignLeft, true);
    for (int line = 0; line < 12; ++line) {
        const int y = card::kGeneralNotesFirstY + card::kGeneralNotesLineHeight * line;
        page.Rule(card::kGeneralNotesX - 4, 486, CardPage::LineY(y));
    }
    return page.Save(folder + "/AnotacoesGerais.jpg");
}

// One entry of the salary-change page, `shift` pixels below the first.
void SalaryChangeEntry(CardPage& page, int shift)
{
    const auto at = [shift](CardPoint p) { return CardPoint{p.x, p.y + shift}; };
    page.Field(at(card::kChangeDay), 150, QStringLiteral("Em"));
    page.Field(at(card::kChangeMonth), 192, QStringLiteral("/"));
    page.Field(at(card::kChangeYear), 240, QStringLiteral("/"));
    // The amount is written a pixel lower than the date; the blank is the same line.
    page.Field(CardPoint{card::kChangeAmount.x, card::kChangeDay.y + shift}, 486,
               QStringLiteral("salário de"));
    page.Field(at(card::kChangeOccupationTitle), 486, QStringLiteral("Cargo/função"));
    page.Field(at(card::kChangeOccupationCode), 220, QStringLiteral("CBO"));
    page.Field(at(card::kChangeReason), 486, QStringLiteral("Motivo"));
    Signature(page, card::kChangeReason.y + shift + 40, QStringLiteral("Ass. do empregador"));
}

bool DrawSalaryChanges(const QString& folder)
{
    CardPage page(450, QStringLiteral("ALTERAÇÕES DE SALÁRIO"), 14);
    for (int entry = 0; entry < 3; ++entry) SalaryChangeEntry(page, entry * 120);
    return page.Save(folder + "/AltSal.jpg");
}

// One entry of the vacation page, `shift` pixels below the first.
void VacationEntry(CardPage& page, int shift)
{
    const auto at = [shift](CardPoint p) { return CardPoint{p.x, p.y + shift}; };
    page.Field(at(card::kVacationPeriod), 486, QStringLiteral("Férias relativas ao período de"));
    page.Field(at(card::kVacationStartDay), 94, QStringLiteral("de"));
    page.Field(at(card::kVacationStartMonth), 150, QStringLiteral("/"));
    // The year is written a pixel lower than day and month; the blank is the same line.
    page.Field(CardPoint{card::kVacationStartYear.x, card::kVacationStartDay.y + shift}, 216,
               QStringLiteral("/"));
    page.Field(at(card::kVacationEndDay), 290, QStringLiteral("a"));
    page.Field(at(card::kVacationEndMonth), 346, QStringLiteral("/"));
    page.Field(at(card::kVacationEndYear), 410, QStringLiteral("/"));
    Signature(page, card::kVacationEndYear.y + shift + 40, QStringLiteral("Ass. do empregador"));
}

bool DrawVacations(const QString& folder)
{
    CardPage page(450, QStringLiteral("FÉRIAS"), 18);
    for (int entry = 0; entry < 4; ++entry) VacationEntry(page, entry * 90);
    return page.Save(folder + "/Ferias.jpg");
}

}  // namespace

int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "uso: card-pictures <pasta>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "card-pictures: não foi possível criar %s\n", argv[1]);
        return 1;
    }
    if (!DrawContract(folder) || !DrawGeneralNotes(folder) || !DrawSalaryChanges(folder)
        || !DrawVacations(folder)) {
        std::fprintf(stderr, "card-pictures: não foi possível gravar as figuras em %s\n", argv[1]);
        return 1;
    }
    return 0;
}
