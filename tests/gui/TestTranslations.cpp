#include <QCoreApplication>
#include <QLocale>
#include <QtTest>

#include "app/Translations.h"

using namespace kelvora;

// Qt's own dialogs (saving a PDF, page set-up, printing) speak Portuguese and measure in
// millimetres once the program's language is installed.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void qtTextsAndTheLocaleAreBrazilian()
    {
        QVERIFY(gui::InstallPortuguese(*QCoreApplication::instance()));
        QCOMPARE(QLocale().name(), QStringLiteral("pt_BR"));
        QCOMPARE(QLocale().measurementSystem(), QLocale::MetricSystem);
        // Texts of the standard buttons and of the page set-up dialog.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
        QCOMPARE(QCoreApplication::translate("QPageSetupWidget", "Millimeters (mm)"),
                 QStringLiteral("Milímetros (mm)"));
    }
};

QTEST_MAIN(TestTranslations)
#include "TestTranslations.moc"
