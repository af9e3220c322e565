#pragma once

#include <QDialog>
#include <functional>
#include <string>

#include "vacations/VacationSession.h"

class QCheckBox;
class QComboBox;
class QSpinBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class DateFieldEdit;
class TfCTPS1;
class TfHCal;
class WindowInputFilter;

// "FÉRIAS": the acquisition periods of the current employee, the vacation of one period (start,
// abono, thirteenth advance, employer bearing the INSS), its amounts, receipt, guide, requests,
// work-card annotation and help pages. Every rule lives in VacationSession; the window shows its
// view and hands over the clicks and typed dates.
class TfRecFerias final : public QDialog {
    Q_OBJECT
public:
    // `showDocument` shows a template or help page in the document viewer (the code is set first).
    TfRecFerias(AppContext& context, TfHCal& calendar, TfCTPS1& workCard,
                std::function<void(const std::string&)> showDocument, QWidget* parent = nullptr);
    ~TfRecFerias() override;

    // Shows the window modally for the selected employee (closes at once without an admission).
    void Execute();
    const VacationSession& Session() const { return session_; }

public slots:
    void Mark();
    void Save();
    void Undo();
    void Delete();
    void Receipt();
    void Guide();
    void WorkCard();
    void PickStart();
    void reject() override;  // "Fechar", Escape, title bar

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Render();
    void CommitStart();
    void ShowDocument(const char* code, const std::string& path);
    void Request(const char* templatePath);
    QLineEdit* AmountField(const char* name);

    AppContext& context_;
    TfHCal& calendar_;
    TfCTPS1& workCard_;
    std::function<void(const std::string&)> showDocument_;
    VacationSession session_;
    WindowInputFilter* keys_;
    bool rendering_ = false;

    QLabel* lbEmpregado;
    QLabel* lbPeriodo;
    QLabel* lbDatas;
    QLabel* lbConcessao;
    QLabel* lbStatus;
    QLabel* lbRestam;
    QComboBox* cbPartes;
    QSpinBox* spDias;
    QToolButton* bAnterior;
    QToolButton* bProximo;
    QToolButton* bAjudaFerias;
    QFrame* pEdicao;
    QFrame* pMarcar;
    QPushButton* bMarcar;
    DateFieldEdit* dtInicio;
    QLineEdit* edFim;
    QLabel* lbSalRef;
    QLabel* lbSalRefValor;
    QCheckBox* cbAbono;
    QPushButton* bSolAbono;
    QCheckBox* cbAdiant13;
    QPushButton* bSolAdiant13;
    QToolButton* bAjudaAbono;
    QCheckBox* cbSemINSS;
    QLineEdit* edFerias;
    QLineEdit* edUmTerco;
    QLineEdit* edAbono;
    QLineEdit* edAdiant13;
    QLineEdit* edINSS;
    QLineEdit* edIRRF;
    QLineEdit* edLiquido;
    QLabel* lbDobro;
    QPushButton* bSalvar;
    QPushButton* bDesfazer;
    QPushButton* bExcluir;
    QPushButton* bRecibo;
    QPushButton* bMemoria;
    QPushButton* bAviso;
    QPushButton* bGuia;
    QPushButton* bCTPS;
    QPushButton* bFechar;
};

}  // namespace kelvora::gui
