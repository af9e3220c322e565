#pragma once

#include "registration/RecordWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace kelvora::gui {

class DateFieldEdit;
class PageDisplay;
class TfHCal;
class TfSel_Emp;
class UrlOpener;

// "Orvalen" - DADOS DO EMPREGADO: the employees of the employer in tblDOM. Like the employer
// record it opens locked; it also offers "Novo", "Excluir" and " LISTA", refuses employees younger
// than 16 and any change once the current contract is locked (terminated). Execute() answers
// whether the main window must select the employee again (a save, or another employee chosen).
class TfCadDom final : public RecordWindow {
    Q_OBJECT
public:
    TfCadDom(AppContext& context, TfHCal& calendar, PageDisplay& pages, UrlOpener& urls,
             QWidget* parent = nullptr);

    // The list window " LISTA" opens (it is made after this window).
    void SetList(TfSel_Emp* list) { list_ = list; }

    // Shows the window inserting a new employee, closing after the save or the undo
    // (the list's "Novo").
    bool ExecuteNew();
    bool NewMode() const { return newMode_; }

    void Save() override;
    void Undo() override;  // in the list's "Novo", also closes the window

public slots:
    void ShowList();        // " LISTA"
    void PickBirthDate();   // the calendar button of the birth date
    void OpenNitSite();     // the link "aqui."
    void ShowChildren();    // "Filhos (salário-família)": the children of the employee shown

private:
    void Opening() override;
    void ButtonsChanged(bool editing) override;
    bool UnlockAllowed() override;
    void EscapePressed() override;
    void Closing() override;

    TfHCal& calendar_;
    PageDisplay& pages_;
    UrlOpener& urls_;
    TfSel_Emp* list_ = nullptr;
    bool newMode_ = false;
    int openedOnId_ = 0;  // ID of the current row when the window opened

    QLabel* pNomeEmp;
    QLineEdit* dbNOME;
    QPushButton* bSel;
    QComboBox* dbSex;
    QLineEdit* dbNAC;
    QComboBox* dbESTCIV;
    QLineEdit* dbRG;
    QLineEdit* dbORG;
    QComboBox* dbUFRG;
    QLineEdit* dbCPF;
    QLineEdit* dbNIT;
    QLineEdit* dbPIS;
    QLineEdit* dbMae;
    QLineEdit* dbEND;
    QLineEdit* dbBAIRRO;
    QLineEdit* dbCID;
    QComboBox* dbUF;
    QLineEdit* DBEdit4;
    DateFieldEdit* dbDataNasc;
    QLineEdit* DBEdit5;
    QLabel* lbAqui;
    QPushButton* bFilhos;
};

}  // namespace kelvora::gui
