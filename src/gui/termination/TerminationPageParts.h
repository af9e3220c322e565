#pragma once

#include <QString>
#include <initializer_list>

class QHBoxLayout;
class QVBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace kelvora::gui {

// The pieces the pages of the termination window are made of, so every page looks the same.

// The page's column: no side margins, so the page lines up with the window's own lines.
QVBoxLayout* NewPageLayout(QWidget* page);

// The page's heading: bold on a light blue band.
QLabel* TerminationPageHeader(const QString& text, QWidget* page);

// A label the window tests find by its object name.
QLabel* NamedLabel(const char* name, const QString& text, QWidget* parent);

// A button found by its object name; never the default one, so Enter in a date field does not
// press it.
QPushButton* PageButton(const char* name, const QString& caption, QWidget* parent);

// The row at a page's foot: `left` at the left edge, `right` at the right edge.
QHBoxLayout* PageButtonRow(std::initializer_list<QPushButton*> left, std::initializer_list<QPushButton*> right);

}  // namespace kelvora::gui
