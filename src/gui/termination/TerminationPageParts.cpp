#include "termination/TerminationPageParts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace kelvora::gui {

QVBoxLayout* NewPageLayout(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 6, 0, 0);
    return layout;
}

QLabel* TerminationPageHeader(const QString& text, QWidget* page)
{
    auto* label = new QLabel(QStringLiteral("  ") + text, page);
    label->setStyleSheet(QStringLiteral("font-weight: bold; background: #d8e4f0; padding: 4px;"));
    label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return label;
}

QLabel* NamedLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QPushButton* PageButton(const char* name, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

QHBoxLayout* PageButtonRow(std::initializer_list<QPushButton*> left, std::initializer_list<QPushButton*> right)
{
    auto* row = new QHBoxLayout;
    for (QPushButton* button : left) row->addWidget(button);
    row->addStretch();
    for (QPushButton* button : right) row->addWidget(button);
    return row;
}

}  // namespace kelvora::gui
