#include "registration/PersonFields.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "common/CursorLink.h"
#include "common/FederativeUnits.h"
#include "registration/SexChange.h"

namespace kelvora::gui {

QLabel* FieldLabel(const QString& caption, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLineEdit* UpperEdit(CursorLink& link, const char* name, const char* field, QWidget* parent,
                     const QString& allowed)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    EditBehaviour behaviour;
    behaviour.upperCase = true;
    behaviour.allowedCharacters = allowed;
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

}  // namespace kelvora::gui
