#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class CursorLink;
class DateFieldEdit;
class PageDisplay;
class TfCTPS1;
class TfHCal;
class TfJornada;
class WindowInputFilter;

// "Contratação de empregado doméstico": the hiring contract of the current employee in
// tblCONTRATO (one row per employee): admission, salary, establishment, occupation (CBO) and the
// experience term. The contract is validated before it is posted; the table is written when the
// window closes. "Anotação na CTPS" shows the work-card entries of the hiring; "Visualizar" the
// printable contract. "Jornada de trabalho..." edits the agreed schedule (JORNADA), which the time
// record starts each month from.
class TfContrato1 final : public QDialog {
    Q_OBJECT
public:
    TfContrato1(AppContext& context, TfHCal& calendar, TfCTPS1& workCard, PageDisplay& pages,
                QWidget* parent = nullptr);

public slots:
    void CreateContract();   // "Criar contrato"
    void Save();             // "Salvar"
    void ShowWorkCard();     // "Anotação na CTPS"
    void ShowContractDocument();  // "Visualizar"
    void PickAdmissionDate();
    void EditSchedule();     // "Jornada de trabalho..."
    void reject() override;  // "Fechar", Escape, title bar: asks to save pending changes

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    bool Editing() const;
    void ButtonState();
    void ShowTermPanel();
    std::string SalaryText() const;
    void ShowSchedule();

    AppContext& context_;
    TfHCal& calendar_;
    TfCTPS1& workCard_;
    PageDisplay& pages_;
    CursorLink* link_;
    WindowInputFilter* keys_;

    QGroupBox* gbEmpregador;
    QGroupBox* gbEmpregado;
    QGroupBox* gbContrato;
    QLabel* pNomeEmp;
    QLabel* pNomeDom;
    DateFieldEdit* dtAdmissao;
    QLineEdit* deSalario;
    QLineEdit* deHoras;
    QLineEdit* dbEstab;
    QComboBox* cbCargo;
    QCheckBox* cbExp;
    QWidget* pPrazo;
    QComboBox* cbPrazo;
    QLabel* lbJornada;
    QPushButton* bJornada;
    TfJornada* fJornada;
    QWidget* pSemC;
    QPushButton* bCriar;
    QPushButton* bSave;
    QPushButton* bFechar;
    QPushButton* bCTPS;
    QPushButton* bVisualizar;
    QToolButton* bAjuda;
};

}  // namespace kelvora::gui
