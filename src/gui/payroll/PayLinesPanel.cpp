/*
 * Builds the pay sheet's grid of legend and value fields and refreshes it from a PaySheetView. The
 * constructor lays out every row with one running row counter: the credit lines, then the time
 * record's credit rows, the salário-família and the deductions heading just before line kLineDPRV,
 * then the remaining lines, the debit rows and the three sums. Typing in a free legend or an
 * editable value is sent out by signal with the line number. The event filter tracks focus on the
 * editable values, moves among them with Enter and the arrows, and swallows keys that
 * AcceptsMoneyKey refuses. Show repaints texts, colours and visibility without rewriting fields
 * whose text is unchanged.
 */
#include "payroll/PayLinesPanel.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "common/BgrColor.h"
#include "payroll/HatchedCover.h"
#include "payroll/PayFieldChecks.h"
#include "payroll/PayPanelParts.h"

namespace kelvora::gui {

namespace {

// A BGR value turned into QColor by ColorFromBgr, for fields that are disabled or that belong to
// the INSS line while it is not deducted.
constexpr int kFieldGrey = 15132390;  // disabled fields

// The editable value fields, in the order Enter and the arrow keys move through them.
constexpr int kEditableLines[] = {kLinePEX1, kLinePEX2, kLineDVTR, kLineDSND, kLineDEX1, kLineDEX2};

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

PayLinesPanel::PayLinesPanel(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pLinhas"));
    auto* grid = new QGridLayout(this);
    grid->setVerticalSpacing(1);
    int row = 0;
    // Adds a bold heading across the legend and value columns, on a row of its own.
    const auto heading = [&](const QString& text) {
        auto* label = new QLabel(text, this);
        label->setStyleSheet(QStringLiteral("font-weight: bold; color: #1f4e79;"));
        grid->addWidget(label, row++, 1, 1, 2);
    };
    // Lines are numbered from 1, matching the indexes of edLeg and edVal, whose slot 0 stays null.
    for (int n = 1; n <= kPayLineCount; ++n) {
        if (n == 1) heading(QStringLiteral("VENCIMENTOS"));
        // Just before the first deduction line come the time record's credit rows (row is advanced
        // by reference, one row per array slot), then the salário-família row, then the DESCONTOS
        // heading, so these extras close the credits block.
        if (n == kLineDPRV) {
            AddWorkTimeRows(grid, row, QStringLiteral("PontoCre"), edLegPontoCre, edValPontoCre);
            AddFamilyAllowance(grid, row++);
            heading(QStringLiteral("DESCONTOS"));
        }
        const QString number = QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
        edLeg[n] = new QLineEdit(this);
        edLeg[n]->setObjectName(QStringLiteral("edLeg") + number);
        edLeg[n]->setMaxLength(40);
        edVal[n] = new QLineEdit(this);
        edVal[n]->setObjectName(QStringLiteral("edVal") + number);
        edVal[n]->setAlignment(Qt::AlignRight);
        edVal[n]->setMaximumWidth(110);
        // Only free lines take a typed legend; the others are read-only and take no focus.
        if (IsFreeLine(n)) {
            edLeg[n]->setPlaceholderText(QStringLiteral("(descrição)"));
            connect(edLeg[n], &QLineEdit::textEdited, this,
                    [this, n](const QString& text) { emit legendTyped(n, text); });
        } else {
            edLeg[n]->setReadOnly(true);
            edLeg[n]->setFocusPolicy(Qt::NoFocus);
        }
        // Editable values get the filter for focus and keys; their typed text goes out with the
        // line number, and the receiver of valueTyped decides what it means.
        if (IsEditableValueLine(n)) {
            edVal[n]->installEventFilter(this);
            connect(edVal[n], &QLineEdit::textEdited, this,
                    [this, n](const QString& text) { emit valueTyped(n, text); });
        } else {
            edVal[n]->setReadOnly(true);
            edVal[n]->setFocusPolicy(Qt::NoFocus);
        }
        // The INSS deduction box sits in column 0 of the first deduction line's row; the filter
        // watches it only for hover.
        if (n == kLineDPRV) {
            lbst1 = new QCheckBox(this);
            lbst1->setObjectName(QStringLiteral("lbst1"));
            lbst1->setFocusPolicy(Qt::NoFocus);
            lbst1->installEventFilter(this);
            connect(lbst1, &QCheckBox::clicked, this, &PayLinesPanel::inssDeductionClicked);
            grid->addWidget(lbst1, row, 0);
        }
        grid->addWidget(edLeg[n], row, 1);
        grid->addWidget(edVal[n], row, 2);
        ++row;
    }
    // The time record's debit rows follow the last line, above the sums.
    AddWorkTimeRows(grid, row, QStringLiteral("PontoDeb"), edLegPontoDeb, edValPontoDeb);
    // Builds a read-only bold sum field, with its right-aligned caption, on the next row.
    const auto sum = [&](const QString& name, const QString& caption) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setAlignment(Qt::AlignRight);
        edit->setMaximumWidth(110);
        edit->setStyleSheet(QStringLiteral("font-weight: bold;"));
        auto* label = new QLabel(caption, this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, row, 1);
        grid->addWidget(edit, row++, 2);
        return edit;
    };
    edSomaCre = sum(QStringLiteral("edSomaCre"), QStringLiteral("Total dos vencimentos"));
    edSomaDeb = sum(QStringLiteral("edSomaDeb"), QStringLiteral("Total dos descontos"));
    edTotal = sum(QStringLiteral("edTotal"), QStringLiteral("LÍQUIDO A RECEBER"));
    edTotal->setToolTip(QStringLiteral("Clique para conferir se o contracheque está em dia"));
    // edTotal is read-only, so a press on it is caught by the filter and sent out as totalPressed.
    edTotal->installEventFilter(this);
    // Created after every other child, so it stacks above them while shown; per its class, it
    // follows this panel's size.
    pCapa = new HatchedCover(QStringLiteral("Contracheque ainda não elaborado"), this);
    pCapa->setObjectName(QStringLiteral("pCapa"));
}

// Puts the salário-família pair on the given row; the caller advances the row counter itself.
void PayLinesPanel::AddFamilyAllowance(QGridLayout* grid, int row)
{
    // The salário-família: computed, a credit outside the lines and every base.
    edLegSalFam = new QLineEdit(this);
    edLegSalFam->setObjectName(QStringLiteral("edLegSalFam"));
    edValSalFam = new QLineEdit(this);
    edValSalFam->setObjectName(QStringLiteral("edValSalFam"));
    edValSalFam->setAlignment(Qt::AlignRight);
    edValSalFam->setMaximumWidth(110);
    for (QLineEdit* edit : {edLegSalFam, edValSalFam}) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
        edit->setToolTip(QStringLiteral("Salário-família: não entra nas bases do INSS, do FGTS e do IRRF "
                                        "e é abatido do DAE"));
        // Its row keeps its room while hidden: the lines stand still from month to month.
        QSizePolicy policy = edit->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        edit->setSizePolicy(policy);
        // Hidden until Show finds a non-empty allowance.
        edit->hide();
    }
    grid->addWidget(edLegSalFam, row, 1);
    grid->addWidget(edValSalFam, row, 2);
}

template <std::size_t N>
void PayLinesPanel::AddWorkTimeRows(QGridLayout* grid, int& row, const QString& name,
                                    std::array<QLineEdit*, N>& legends, std::array<QLineEdit*, N>& values)
{
    // Creates N read-only pairs named from name and a 1-based number, such as edLegPontoCre1 and
    // edValPontoCre1, one per row, and leaves row past them for the caller.
    for (std::size_t i = 0; i < N; ++i) {
        const QString number = QString::number(i + 1);
        legends[i] = new QLineEdit(this);
        legends[i]->setObjectName(QStringLiteral("edLeg") + name + number);
        values[i] = new QLineEdit(this);
        values[i]->setObjectName(QStringLiteral("edVal") + name + number);
        values[i]->setAlignment(Qt::AlignRight);
        values[i]->setMaximumWidth(110);
        for (QLineEdit* edit : {legends[i], values[i]}) {
            edit->setReadOnly(true);
            edit->setFocusPolicy(Qt::NoFocus);
            edit->setToolTip(QStringLiteral("Do controle de ponto do mês: entra nas bases do INSS, do FGTS e do "
                                            "IRRF. Para mudar, corrija o \"Controle de ponto\" e refaça o contracheque."));
            edit->hide();  // a month without a time record keeps the sheet as it always was
        }
        grid->addWidget(legends[i], row, 1);
        grid->addWidget(values[i], row++, 2);
    }
}

template <std::size_t N>
void PayLinesPanel::ShowWorkTimeRows(const std::vector<PaySheetView::ExtraLine>& lines,
                                     const std::array<QLineEdit*, N>& legends, const std::array<QLineEdit*, N>& values)
{
    // Fills the first lines.size() rows and clears and hides the rest. With N = 5 and two lines,
    // rows 0 and 1 show, and rows 2 to 4 are emptied and hidden. Lines beyond N are not shown.
    for (std::size_t i = 0; i < N; ++i) {
        const bool used = i < lines.size();
        SetChangedText(legends[i], used ? Q(lines[i].legend) : QString());
        SetChangedText(values[i], used ? Q(lines[i].value) : QString());
        legends[i]->setVisible(used);
        values[i]->setVisible(used);
    }
}

void PayLinesPanel::Show(const PaySheetView& view)
{
    // view.lines is indexed by line number, like edVal, from 1 to kPayLineCount.
    for (int n = 1; n <= kPayLineCount; ++n) ShowLine(n, view.lines[n], view.deductINSS);
    ShowWorkTimeRows(view.workTimeCredits, edLegPontoCre, edValPontoCre);
    ShowWorkTimeRows(view.workTimeDebits, edLegPontoDeb, edValPontoDeb);
    SetChangedText(edLegSalFam, Q(view.familyAllowanceLegend));
    SetChangedText(edValSalFam, Q(view.familyAllowance));
    // An empty allowance hides the pair; its room stays because of the size policy set when it was
    // built.
    edLegSalFam->setVisible(!view.familyAllowance.empty());
    edValSalFam->setVisible(!view.familyAllowance.empty());
    SetChangedText(edSomaCre, Q(view.somaCre));
    SetChangedText(edSomaDeb, Q(view.somaDeb));
    SetChangedText(edTotal, Q(view.total));
    // The cover hides the lines until a sheet is stored, and the deduction box appears only then.
    pCapa->setVisible(!view.sheetStored);
    lbst1->setVisible(view.sheetStored);
    lbst1->setChecked(view.deductINSS);
}

void PayLinesPanel::ShowLine(int number, const PayLineView& line, bool deductINSS)
{
    QLineEdit* legend = edLeg[number];
    QLineEdit* value = edVal[number];
    SetChangedText(legend, Q(line.legend));
    SetChangedText(value, Q(line.value));
    legend->setEnabled(line.legendEnabled);
    value->setEnabled(line.valueEnabled);
    // Only the INSS line turns grey when its deduction is off, whatever its enabled flags say.
    const bool greyINSS = number == kLineDPRV && !deductINSS;
    // A highlight beats everything else; otherwise a field is white only when enabled and not on
    // the undeducted INSS line, and grey in every other case. The value is never highlighted.
    // Example: the INSS line with deductINSS false shows grey in both fields even when both are
    // enabled.
    const auto colour = [&](bool enabled, bool highlighted) {
        if (highlighted) return QStringLiteral("yellow");
        return enabled && !greyINSS ? QStringLiteral("white") : ColorFromBgr(kFieldGrey).name();
    };
    legend->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; color: black; }")
                              .arg(colour(line.legendEnabled, line.legendHighlighted)));
    value->setStyleSheet(QStringLiteral("QLineEdit { background-color: %1; color: black; }")
                             .arg(colour(line.valueEnabled, false)));
}

QWidget* PayLinesPanel::InssDeductionBox() const
{
    return lbst1;
}

void PayLinesPanel::FocusLegend(int number)
{
    edLeg[number]->setFocus();
}

void PayLinesPanel::RememberEnteredText(int number)
{
    enteredText_ = edVal[number]->text();
}

// Returns the line of an editable value field, or 0 for any other object, including value fields
// not listed in kEditableLines.
int PayLinesPanel::LineOfValueField(QObject* object) const
{
    for (int n : kEditableLines) {
        if (edVal[n] == object) return n;
    }
    return 0;
}

bool PayLinesPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows the press, so the read-only field does nothing else with it.
    if (watched == edTotal && event->type() == QEvent::MouseButtonPress) {
        emit totalPressed();
        return true;
    }
    // Hover over the box is only reported; returning false lets the box handle the event as usual.
    if (watched == lbst1) {
        if (event->type() == QEvent::Enter) emit inssDeductionHovered(true);
        else if (event->type() == QEvent::Leave) emit inssDeductionHovered(false);
        return false;
    }
    const int line = LineOfValueField(watched);
    // Objects that are not editable value fields go to the base filter.
    if (line == 0) return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
        // Saving the text on focus lets the arrows leave a field that is still untouched and keeps
        // them inside a field that was changed.
        RememberEnteredText(line);
        emit valueFieldEntered(line);
        break;
    case QEvent::FocusOut:
        emit valueFieldLeft(line);
        break;
    case QEvent::KeyPress:
        // The key handler's result decides whether the key is swallowed.
        return ValueFieldKey(line, static_cast<QKeyEvent*>(event));
    default:
        break;
    }
    return false;
}

bool PayLinesPanel::ValueFieldKey(int number, QKeyEvent* event)
{
    QLineEdit* edit = edVal[number];
    switch (event->key()) {
    // Enter always moves to the next editable value and is swallowed.
    case Qt::Key_Return:
    case Qt::Key_Enter:
        FocusEditable(number, +1);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // An arrow moves on only while the text still equals the text it had on entry; after an
        // edit the field keeps the key.
        if (edit->text() == enteredText_) {
            FocusEditable(number, event->key() == Qt::Key_Down ? +1 : -1);
            return true;
        }
        return false;
    // Backspace goes straight to the field and is never checked as money input.
    case Qt::Key_Backspace:
        return false;
    default:
        break;
    }
    const QString typed = event->text();
    if (typed.size() != 1 || !typed.at(0).isPrint()) return false;  // moves, deletes, shortcuts
    const QChar key = typed.at(0);
    // A non-ASCII character reaches AcceptsMoneyKey as the null character.
    const char ascii = key.unicode() < 128 ? static_cast<char>(key.unicode()) : '\0';
    // The checker gets the text, the cursor, the selection and the key; with no selection, it gets
    // a start of 0 and a length of 0.
    const bool accepted = AcceptsMoneyKey(edit->text().toStdString(), edit->cursorPosition(),
                                          edit->hasSelectedText() ? edit->selectionStart() : 0,
                                          static_cast<int>(edit->selectedText().size()), ascii);
    return !accepted;  // a refused key goes no further
}

void PayLinesPanel::FocusEditable(int from, int step)
{
    const int count = static_cast<int>(std::size(kEditableLines));
    int index = 0;
    while (index < count && kEditableLines[index] != from) ++index;
    // Adding count before the second modulo keeps a negative step in range: from index 0 with step
    // -1, ((-1 % 6) + 6) % 6 = 5, the last field; from index 5 with +1, the index wraps to 0.
    const int next = ((index + step) % count + count) % count;
    edVal[kEditableLines[next]]->setFocus();
    emit focusMoved(edVal[kEditableLines[next]]);  // on a low screen the sheet scrolls
}

}  // namespace kelvora::gui
