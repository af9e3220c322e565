#pragma once

#include <QFrame>
#include <functional>
#include <vector>

#include "agenda/ContractCheck.h"
#include "agenda/Obligation.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class TfHTMLViewer;

// "O que vence": the main window's panel with the obligations of every employee from today to
// the coming weeks, the overdue ones first and in red with what they cost; a click on a line asks
// for the window that settles it. "Exportar para a agenda" writes the coming year's calendar
// file; "Conferir contrato" shows the printable check of every contract.
class AgendaPanel : public QFrame {
    Q_OBJECT
public:
    AgendaPanel(AppContext& context, TfHTMLViewer& viewer, QWidget* parent = nullptr);
    ~AgendaPanel() override;

    // Reads the obligations again (at each activation of the main window).
    void Refresh();
    const std::vector<Obligation>& Obligations() const { return obligations_; }

    // "Exportar para a agenda": asks where to write (the chooser; tests put their own), writes
    // the file and says how many events went in it.
    void ExportCalendar();
    void SetFileChooser(std::function<QString()> chooser) { chooseFile_ = std::move(chooser); }

    // "Conferir contrato": every contract checked, the report shown in the document viewer. A
    // link of the report ("kelvora:tarefa/N/E") closes the viewer and asks for that window.
    void ShowContractCheck();

public slots:
    // The handler of the "kelvora:" links while the report is shown.
    void OpenTaskLink(const QUrl& link);

signals:
    // The window of main-window task `task` for employee `employeeId`.
    void taskRequested(int task, int employeeId);

private:
    void LineActivated(QListWidgetItem* item);

    AppContext& context_;
    TfHTMLViewer& viewer_;
    std::vector<Obligation> obligations_;
    std::vector<Finding> findings_;  // of the last check, while its report is shown
    std::function<QString()> chooseFile_;
    int linkTask_ = 0;      // the window a link of the report asked for, 0 = none
    int linkEmployee_ = 0;

    QLabel* lbTitulo;
    QListWidget* lstVence;
    QPushButton* bExportar;
    QPushButton* bConferir;
};

}  // namespace kelvora::gui
