#pragma once

#include <QDialog>

#include "occurrences/OccurrenceRegistration.h"

class QLabel;
class QPushButton;
class QSpinBox;
class QWidget;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class WindowInputFilter;

// The registration window of one day of the occurrence map: an unjustified absence at once, a
// leave (maternity, sickness benefit, medical certificate) of a number of days after "Confirmar",
// or the deletion of the occurrences starting where the day's period starts. The rules are the
// core's; the window only shows and forwards. Closes with OK when it changed something.
class TfAuxOcorr final : public QDialog {
    Q_OBJECT
public:
    TfAuxOcorr(AppContext& context, QWidget* parent = nullptr);

    // Shows the window modally for the clicked day; true when something was written or deleted.
    bool Execute(const RegistrationRequest& request);

public slots:
    void done(int result) override;

private:
    void Activate();
    void ChooseLeave(int type);
    void Confirm();
    void RegisterAbsenceNow();
    void DeletePeriod();

    AppContext& context_;
    WindowInputFilter* keys_;
    RegistrationRequest request_;
    int chosenType_ = 0;    // 21, 31 or 32 once a leave button was pressed; 0 = none
    bool changed_ = false;  // something was deleted while the window stayed open

    QLabel* lbData;
    QLabel* lbRegistro;
    QWidget* Panel1;
    QPushButton* btDel;
    QPushButton* bAfMat;
    QPushButton* bAuxDoenca;
    QPushButton* bAtestado;
    QPushButton* bFalta;
    QWidget* pDias;
    QLabel* lbOcor;
    QSpinBox* edDias;
    QPushButton* btOk;
    QPushButton* lbConf;
    QPushButton* btClose;
};

}  // namespace kelvora::gui
