#pragma once

#include <QString>
#include <functional>
#include <string>

#include "data/Cursor.h"

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace kelvora::gui {

class CursorLink;

// Small builders for the person record windows' data areas.

// The data area of a person record window: the panel "pDados" across the top of `window`,
// `width` by `height`, laid out as a grid of three caption-and-control pairs per row under the
// bold, centred `heading` (row 0).
QGridLayout* PersonDataArea(QWidget* window, int width, int height, const QString& heading);

// The sex list "dbSex" bound to SEXO, and the civil-status list "dbESTCIV" bound to ESTCIVIL.
QComboBox* SexList(CursorLink& link, QWidget* parent);
QComboBox* CivilStatusList(CursorLink& link, QWidget* parent);

// The "?" button named "lbHelp" that opens a help page; `toolTip` says what it explains.
QToolButton* HelpButton(const QString& toolTip, QWidget* parent);

// A label of the data area ("Nome:").
QLabel* FieldLabel(const QString& caption, QWidget* parent);

// An edit named `name`, upper case as the records keep their texts, bound to `field`;
// `allowed` is its input filter (empty = any character); `store`, when given, puts the typed
// text in the field (default: as typed).
QLineEdit* UpperEdit(CursorLink& link, const char* name, const char* field, QWidget* parent,
                     const QString& allowed = {},
                     std::function<CursorResult(Cursor&, const std::string&)> store = {});

// A drop-down list named `name` with the federative units, bound to `field`.
QComboBox* UfList(CursorLink& link, const char* name, const char* field, QWidget* parent);

// The link-like label: blue, underlined, hand cursor.
QLabel* LinkLabel(const QString& caption, const char* name, QWidget* parent);

// The sex chosen in `sex` (by the user): the nationality becomes "BRASILEIRA"/"BRASILEIRO" when
// it was empty or Brazilian, the civil-status items take that sex's form with the same item
// chosen, and the record's ESTCIVIL follows while it is edited.
void ApplySexChange(CursorLink& link, QComboBox* sex, QComboBox* estCivil, QLineEdit* nac);

// Keeps a person record's lists in step: a sex the user chooses applies ApplySexChange; each
// record shown brings the civil-status items of its own form (ShowRecordCivilStatus).
void KeepSexInStep(CursorLink& link, QComboBox* sex, QComboBox* estCivil, QLineEdit* nac);

// Shows the civil-status items in the form of the current record's civil status and sex, then
// the record's values.
void ShowRecordCivilStatus(CursorLink& link, QComboBox* estCivil);

// Fills the civil-status list of a person record with the items of the form that shows the
// record's stored civil status and sex.
void ShowCivilStatusItems(QComboBox* estCivil, const std::string& estCivilValue,
                          const std::string& sexo);

}  // namespace kelvora::gui
