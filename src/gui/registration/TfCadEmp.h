#pragma once

#include "registration/RecordWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;

namespace kelvora::gui {

class PageDisplay;
class UrlOpener;

// "Orvalen" - DADOS DO EMPREGADOR: the household employer's record in tblEMP. The program works
// with one employer (the table's first row); the window opens on the current row, and creates a
// row by itself only when the table is empty. Execute() answers whether a save wrote the record.
class TfCadEmp final : public RecordWindow {
    Q_OBJECT
public:
    TfCadEmp(AppContext& context, PageDisplay& pages, UrlOpener& urls, QWidget* parent = nullptr);

    void Save() override;

public slots:
    // "[Clique aqui para obter o CEI]": asks, then opens the configured CEI address.
    void OpenEsocialSite();
    // The help button: "help/TextoCEI.html".
    void ShowCeiHelp();

private:
    void Opening() override;
    void ButtonsChanged(bool editing) override;

    PageDisplay& pages_;
    UrlOpener& urls_;

    QLineEdit* dbNOME;
    QComboBox* dbSex;
    QLineEdit* dbNAC;
    QComboBox* dbESTCIV;
    QLineEdit* dbPROF;
    QLineEdit* dbRG;
    QLineEdit* dbORG;
    QComboBox* dbUFRG;
    QLineEdit* dbCPF;
    QLineEdit* dbCEI;
    QLineEdit* dbEND;
    QLineEdit* dbBAIRRO;
    QLineEdit* dbCID;
    QComboBox* dbUF;
    QLineEdit* DBEdit1;
    QLineEdit* DBEdit2;
    QLabel* lbClickCEI;
    QToolButton* lbHelp;
};

}  // namespace kelvora::gui
