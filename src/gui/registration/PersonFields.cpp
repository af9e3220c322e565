#include "registration/PersonFields.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "common/CursorLink.h"
#include "common/FederativeUnits.h"
#include "common/WindowLook.h"
#include "registration/SexChange.h"

namespace kelvora::gui {

QGridLayout* PersonDataArea(QWidget* window, int width, int height, const QString& heading)
{
    auto* data = new QWidget(window);
    data->setObjectName(QStringLiteral("pDados"));
    data->setGeometry(0, 0, width, height);
    auto* grid = new QGridLayout(data);
    grid->setContentsMargins(12, 8, 12, 8);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(3, 3);
    grid->setColumnStretch(5, 2);
    grid->setColumnMinimumWidth(1, 150);
    grid->setColumnMinimumWidth(3, 150);
    grid->setColumnMinimumWidth(5, 120);

    grid->addWidget(WindowHeading(heading, data), 0, 0, 1, 6);
    return grid;
}

QComboBox* SexList(CursorLink& link, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("dbSex"));
    for (const std::string& item : kSexItems) combo->addItem(QString::fromStdString(item));
    link.BindCombo(combo, "SEXO");
    return combo;
}

QComboBox* CivilStatusList(CursorLink& link, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QStringLiteral("dbESTCIV"));
    ShowCivilStatusItems(combo, {}, {});
    link.BindCombo(combo, "ESTCIVIL");
    return combo;
}

QToolButton* HelpButton(const QString& toolTip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("lbHelp"));
    button->setText(QStringLiteral("?"));
    button->setToolTip(toolTip);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QLabel* FieldLabel(const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit* UpperEdit(CursorLink& link, const char* name, const char* field, QWidget* parent,
                     const QString& allowed, std::function<CursorResult(Cursor&, const std::string&)> store)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    EditBehaviour behaviour;
    behaviour.upperCase = true;
    behaviour.allowedCharacters = allowed;
    behaviour.store = std::move(store);
    const int width = link.cursor().HasField(field)
                          ? link.cursor().Fields()[link.cursor().FieldIndex(field)].width
                          : 0;
    if (width > 0) edit->setMaxLength(width);
    link.BindEdit(edit, field, behaviour);
    return edit;
}

QComboBox* UfList(CursorLink& link, const char* name, const char* field, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    std::vector<std::string> units;
    FillUFList(units);
    for (const std::string& uf : units) combo->addItem(QString::fromStdString(uf));
    link.BindCombo(combo, field);
    return combo;
}

QLabel* LinkLabel(const QString& caption, const char* name, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setStyleSheet(QStringLiteral("QLabel { color: blue; text-decoration: underline; }"));
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

void ApplySexChange(CursorLink& link, QComboBox* sex, QComboBox* estCivil, QLineEdit* nac)
{
    const int chosen = estCivil->currentIndex();
    const SexChangeResult change =
        SexChange(IsFeminineSex(sex->currentText().toStdString()), nac->text().toStdString());
    if (change.nationality) link.PutText(nac, QString::fromStdString(*change.nationality));
    estCivil->clear();
    for (const std::string& item : CivilStatusItems(change.civilStatusForm))
        estCivil->addItem(QString::fromStdString(item));
    estCivil->setCurrentIndex(chosen < estCivil->count() ? chosen : -1);
    Cursor& cursor = link.cursor();
    const bool editing =
        cursor.State() == CursorState::Edit || cursor.State() == CursorState::Insert;
    if (editing && estCivil->currentIndex() >= 0)
        cursor.SetText("ESTCIVIL", estCivil->currentText().toStdString());
}

void ShowCivilStatusItems(QComboBox* estCivil, const std::string& estCivilValue,
                          const std::string& sexo)
{
    estCivil->clear();
    for (const std::string& item : CivilStatusItems(CivilStatusFormFor(estCivilValue, sexo)))
        estCivil->addItem(QString::fromStdString(item));
}

void KeepSexInStep(CursorLink& link, QComboBox* sex, QComboBox* estCivil, QLineEdit* nac)
{
    QObject::connect(sex, &QComboBox::activated, sex, [&link, sex, estCivil, nac] {
        ApplySexChange(link, sex, estCivil, nac);
    });
    QObject::connect(&link, &CursorLink::recordChanged, estCivil,
                     [&link, estCivil] { ShowRecordCivilStatus(link, estCivil); });
}

void ShowRecordCivilStatus(CursorLink& link, QComboBox* estCivil)
{
    ShowCivilStatusItems(estCivil, link.cursor().AsText("ESTCIVIL"), link.cursor().AsText("SEXO"));
    link.Refresh();
}

}  // namespace kelvora::gui
