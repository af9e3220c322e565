#pragma once

#include <QDialog>
#include <QPoint>
#include <QWidget>
#include <array>
#include <functional>

#include "occurrences/OccurrenceYear.h"

class QLabel;
class QPushButton;
class QToolButton;

namespace kelvora {
class AppContext;
}

namespace kelvora::gui {

class PageDisplay;
class TfAuxOcorr;

// The drawing of the map: twelve rows of day cells painted from the window's OccurrenceYear.
// It reports the mouse to the window, which owns the rules.
class MapDrawing final : public QWidget {
    Q_OBJECT
public:
    MapDrawing(const OccurrenceYear& grid, QWidget* parent);

signals:
    void hovered(QPoint point);
    void clicked(QPoint pressPoint);  // the last mouse-down position
    void left();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    const OccurrenceYear& grid_;
    QPoint pressPoint_;
};

// "OCORRÊNCIAS": one year of the current employee as twelve rows of coloured day cells, a hint
// under the mouse, year arrows, and a click on a past day opening TfAuxOcorr (the map redraws
// when it changed something).
class TfMapa final : public QDialog {
    Q_OBJECT
public:
    TfMapa(AppContext& context, TfAuxOcorr& registration, PageDisplay& pages, QWidget* parent = nullptr);

    // From the main window: the current year, no month highlighted.
    void Execute();
    // From the monthly pay: `year` drawn and `month` (1..12; 0 none) highlighted.
    void ExecuteOn(int year, int month);

    // "Controle de ponto" opens the time record of a month of the year shown; hidden until set.
    void SetTimeRecordAction(std::function<void(int year, int month)> open);

    // Redraws the shown year (TfMapa.Monta).
    void Monta();

public slots:
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void ShowHover(QPoint point);
    void HideHover();
    void ClickAt(QPoint point);
    void ChangeYear(int delta);
    void PaintMonthLabels();

    AppContext& context_;
    TfAuxOcorr& registration_;
    PageDisplay& pages_;
    OccurrenceYear grid_;
    int year_ = 0;
    int highlightedMonth_ = 0;

    QLabel* lbEmpregado;
    QLabel* lbAno;
    QToolButton* btAnterior;
    QToolButton* btProximo;
    MapDrawing* drawing_;
    std::array<QLabel*, 13> monthLabels_{};  // pn01 .. pn12, index 1..12
    QLabel* lbSeta;
    QLabel* lbHint;
    QWidget* pDetalhe;
    QLabel* lbTitDetalhe;
    QLabel* lbInicio;
    QLabel* lbFim;
    QPushButton* btAjuda;
    QPushButton* btPonto;
    QPushButton* btFechar;
    std::function<void(int year, int month)> timeRecord_;
};

}  // namespace kelvora::gui
