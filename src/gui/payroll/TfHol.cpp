#include "payroll/TfHol.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "app/AppContext.h"
#include "payroll/PayButtonBar.h"
#include "payroll/PayDocumentNames.h"
#include "payroll/PayDocuments.h"
#include "payroll/PayFieldChecks.h"
#include "payroll/PayLinesPanel.h"
#include "payroll/PayMonthHeading.h"
#include "payroll/PayStatements.h"
#include "payroll/PayTaxDetailsPanel.h"

namespace kelvora::gui {

namespace {

// Kept free below the window on the screen's free area: the window manager's title bar and a
// taskbar the desktop does not report.
constexpr int kScreenMargin = 80;

QString Q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

TfHol::TfHol(AppContext& context, TfHolLinks links, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      context_(context),
      links_(std::move(links)),
      pay_(context)
{
    setObjectName(QStringLiteral("fHol"));
    setWindowTitle(QStringLiteral("PAGAMENTOS MENSAIS"));
    setModal(true);
    RegisterPayDocumentFillers(context_, pay_);

    auto* main = new QVBoxLayout(this);
    // Tight, so the whole sheet fits a laptop's screen of 720 lines with a taskbar.
    main->setContentsMargins(6, 6, 6, 6);
    main->setSpacing(4);
    heading_ = new PayMonthHeading(this);
    main->addWidget(heading_);

    // The lines and the tax panel scroll on a screen too low for them, so the month strip and the
    // buttons stay in view; the window keeps its size from month to month.
    auto* sheet = new QWidget;
    auto* middle = new QHBoxLayout(sheet);
    middle->setContentsMargins(0, 0, 0, 0);
    lines_ = new PayLinesPanel(sheet);
    taxes_ = new PayTaxDetailsPanel(sheet);
    middle->addWidget(lines_, 3);
    middle->addWidget(taxes_, 2);
    saFolha = new QScrollArea(this);
    saFolha->setObjectName(QStringLiteral("saFolha"));
    saFolha->setFrameShape(QFrame::NoFrame);
    saFolha->setWidgetResizable(true);
    saFolha->setWidget(sheet);
    main->addWidget(saFolha, 1);
    buttons_ = new PayButtonBar(this);
    main->addWidget(buttons_);

    pNota = new QLabel(this);
    pNota->setObjectName(QStringLiteral("pNota"));
    pNota->setStyleSheet(QStringLiteral(
        "background-color: #ffffc0; border: 1px solid #808000; padding: 6px; color: black;"));
    pNota->hide();
    ConnectHeading();
    ConnectLines();
    ConnectTaxes();
    ConnectButtons();
    FitToScreen();
}

void TfHol::FitToScreen()
{
    ensurePolished();  // the style sheets' fonts count in the sizes
    // The size that shows the whole sheet: the scroll area held as large as the sheet (and a few
    // pixels for its own edge) while the window takes its size.
    QWidget* sheet = saFolha->widget();
    const QSize whole = sheet->sizeHint().expandedTo(sheet->minimumSizeHint()) + QSize(4, 4);
    saFolha->setMinimumSize(whole.width() + saFolha->verticalScrollBar()->sizeHint().width(), whole.height());
    adjustSize();
    saFolha->setMinimumSize(0, 0);
    const QRect area = screen()->availableGeometry();
    resize(std::min(width(), area.width() - kScreenMargin), std::min(height(), area.height() - kScreenMargin));
}

void TfHol::ConnectHeading()
{
    connect(heading_, &PayMonthHeading::monthButtonClicked, this, &TfHol::BMesClick);
    connect(heading_, &PayMonthHeading::stepClicked, this, &TfHol::MoveMonth);
    connect(heading_, &PayMonthHeading::shiftClicked, this, &TfHol::ShiftStrip);
}

void TfHol::ConnectLines()
{
    connect(lines_, &PayLinesPanel::legendTyped, this,
            [this](int n, const QString& text) { pay_.TypeLegend(n, text.toStdString()); });
    connect(lines_, &PayLinesPanel::valueTyped, this,
            [this](int n, const QString& text) { pay_.TypeValue(n, text.toStdString()); });
    connect(lines_, &PayLinesPanel::valueFieldEntered, this, &TfHol::ValueFieldEntered);
    connect(lines_, &PayLinesPanel::valueFieldLeft, this, &TfHol::ValueFieldLeft);
    connect(lines_, &PayLinesPanel::focusMoved, this, [this](QWidget* field) { saFolha->ensureWidgetVisible(field); });
    connect(lines_, &PayLinesPanel::inssDeductionClicked, this, &TfHol::lbst1Click);
    connect(lines_, &PayLinesPanel::inssDeductionHovered, this, [this](bool inside) {
        if (!inside) {
            HideNote();
            return;
        }
        QStringList note;
        for (const char* line : kINSSDeductionNote) note << QString::fromUtf8(line);
        ShowNote(note, lines_->InssDeductionBox());
    });
    connect(lines_, &PayLinesPanel::totalPressed, this, &TfHol::edTotalClick);
}

void TfHol::ConnectTaxes()
{
    connect(taxes_, &PayTaxDetailsPanel::recalculateClicked, this, &TfHol::Panel7Click);
    connect(taxes_, &PayTaxDetailsPanel::cashFaresEdited, this, &TfHol::CashFaresEdited);
    connect(taxes_, &PayTaxDetailsPanel::voucherReceiptClicked, this,
            [this] { ShowPayDocument(kCashVoucherReceiptCode, kCashVoucherReceiptTemplate); });
}

void TfHol::ConnectButtons()
{
    connect(buttons_, &PayButtonBar::buildClicked, this, &TfHol::bRecClick);
    connect(buttons_, &PayButtonBar::saveClicked, this, &TfHol::Salva);
    connect(buttons_, &PayButtonBar::deleteClicked, this, &TfHol::bDelClick);
    connect(buttons_, &PayButtonBar::documentClicked, this, &TfHol::ShowPayDocument);
    connect(buttons_, &PayButtonBar::fgtsClicked, this, &TfHol::bFGTSClick);
    connect(buttons_, &PayButtonBar::occurrencesClicked, this, [this] {
        AfterDataWindow([this] {
            if (links_.showOccurrenceMap) links_.showOccurrenceMap(pay_.Month().year, pay_.Month().month);
        });
    });
    connect(buttons_, &PayButtonBar::salaryChangesClicked, this, [this] { AfterDataWindow(links_.showSalaryChanges); });
    connect(buttons_, &PayButtonBar::advancesClicked, this, [this] { AfterDataWindow(links_.showAdvances); });
    connect(buttons_, &PayButtonBar::helpClicked, this, &TfHol::bAjudaClick);
    connect(buttons_, &PayButtonBar::closeClicked, this, &TfHol::reject);
}

// ---- activation and display ----

void TfHol::Execute()
{
    Activate();
    // Said once the window is up, so the user sees which month must be rebuilt.
    QTimer::singleShot(0, this, [this] {
        if (isVisible()) pay_.CheckStaleness();
    });
    exec();
}

void TfHol::Activate()
{
    enteredLine_ = 0;
    HideNote();
    heading_->ShowHeader(Q(pay_.HeaderText()));
    pay_.Activate();
    Render();
}

void TfHol::Render()
{
    const PaySheetView view = pay_.View();
    heading_->ShowStrip(pay_.Strip());
    heading_->ShowMonth(Q(view.monthPanel), Q(view.salaryLabel));
    lines_->Show(view);
    taxes_->Show(view);
    buttons_->Show(view);
}

// ---- months ----

void TfHol::BMesClick(int button)
{
    CommitField();
    pay_.PressMonthButton(button);
    Render();
}

void TfHol::MoveMonth(int delta)
{
    CommitField();
    pay_.StepMonth(delta);
    Render();
}

void TfHol::ShiftStrip(int direction)
{
    CommitField();
    pay_.ShiftStrip(direction);
    Render();
}

// ---- actions ----

void TfHol::CommitField()
{
    if (enteredLine_ == 0) return;
    pay_.LeaveValueField(enteredLine_);
    Render();
    lines_->RememberEnteredText(enteredLine_);
}

void TfHol::bRecClick()
{
    CommitField();
    pay_.Build();
    Render();
}

void TfHol::Salva()
{
    const int field = enteredLine_;
    const PaySaveOutcome outcome = pay_.Save(field);
    Render();
    if (field != 0) lines_->RememberEnteredText(field);
    if (outcome.status == PaySaveStatus::MissingLegend) lines_->FocusLegend(outcome.line);
}

void TfHol::bDelClick()
{
    CommitField();
    pay_.Delete();
    Render();
}

void TfHol::lbst1Click()
{
    CommitField();
    pay_.ToggleINSSDeduction();
    Render();
}

void TfHol::Panel7Click()
{
    CommitField();
    pay_.RecalculateTaxes();
    Render();
}

void TfHol::edTotalClick()
{
    CommitField();
    pay_.CheckStaleness();
    Render();
}

void TfHol::CashFaresEdited(const QString& text)
{
    if (!pay_.TypeCashFares(text.toStdString())) taxes_->ResetCashFares(Q(pay_.View().cashFares));
    Render();
}

void TfHol::ShowPayDocument(const char* code, const char* templatePath)
{
    CommitField();
    context_.documents.SetDocumentCode(code);
    context_.documents.SetDocumentName(
        PayDocumentName(code, pay_.Month().key, context_.DM.tblDOM.AsText("NOME")));
    if (links_.showDocument) links_.showDocument(templatePath);
}

void TfHol::bAjudaClick()
{
    context_.documents.ClearDocumentCode();
    if (links_.showDocument) links_.showDocument(kPayHelpPage);
}

void TfHol::bFGTSClick()
{
    CommitField();
    if (links_.showFgtsBreakdown) links_.showFgtsBreakdown(FgtsBreakdownOf(pay_.Taxes()));
}

void TfHol::AfterDataWindow(const std::function<void()>& open)
{
    CommitField();
    if (open) open();
    pay_.CheckStaleness();
    Render();
}

void TfHol::reject()
{
    CommitField();
    if (!pay_.ConfirmClose()) {
        Render();
        return;
    }
    HideNote();
    enteredLine_ = 0;
    QDialog::reject();
}

// ---- fields and keys ----

void TfHol::ValueFieldEntered(int number)
{
    enteredLine_ = number;
    if (number == kLineDVTR) {
        QStringList note;
        for (const std::string& text : VoucherNote(pay_.Month().salary)) note << Q(text);
        ShowNote(note, lines_->ValueField(number));
    }
}

void TfHol::ValueFieldLeft(int number)
{
    if (number == kLineDVTR) HideNote();
    if (enteredLine_ == number) enteredLine_ = 0;
    pay_.LeaveValueField(number);
    Render();
}

void TfHol::ShowNote(const QStringList& lines, QWidget* near)
{
    pNota->setText(lines.join(QLatin1Char('\n')));
    pNota->adjustSize();
    QPoint at = near->mapTo(this, QPoint(0, near->height() + 2));
    if (at.x() + pNota->width() > width()) at.setX(width() - pNota->width() - 4);
    pNota->move(at);
    pNota->raise();
    pNota->show();
}

void TfHol::HideNote()
{
    pNota->hide();
}

void TfHol::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_F1:
        bAjudaClick();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return;  // the fields move on themselves; no default button
    default:
        QDialog::keyPressEvent(event);  // Esc: reject
    }
}

}  // namespace kelvora::gui
