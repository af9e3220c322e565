/*
 * Runs the capture routine over the installation prepared by the build and writes its pictures
 * into a temporary folder. It then checks that every listed window left a PNG file of at least 80
 * by 60 pixels. The pictures are only inspected after the routine has returned 0.
 */
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

#include "app/Captures.h"

using namespace kelvora;

// "kelvora --capturas PASTA" pictures every window of the program over its demo data.
class TestCaptures : public QObject {
    Q_OBJECT
private slots:
    void everyWindowIsPictured()
    {
        QTemporaryDir out;
        AppPaths installation;
        installation.appDir = std::filesystem::path(KELVORA_APPDIR);  // laid out by the build
        // A nonzero result fails the test here, so no folder listing is made from a run that did
        // not finish.
        QCOMPARE(gui::RunCaptures(out.path(), installation), 0);

        // Only regular files that match "*.png" are listed, so the names compared below carry the
        // extension added at the next step.
        const QStringList pictures = QDir(out.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
        for (const char* name : {"fMain-sem-empregador", "fMain-com-empregada", "fMain-contrato-inativo",
                                 "fMyMsg-pergunta", "fMyMsg-mensagem", "fHCal", "fHTMLViewer-perguntas",
                                 "fHTMLViewer-documento", "fCadEmp", "fCadDom", "fSel_Emp", "fContrato1",
                                 "fCTPS1", "fOpcFGTS", "fHol-elaborado", "fFGTS", "fMapa", "fAuxOcorr", "fPonto",
                                 "fAltSal", "fHistorico", "fRecFerias",
                                 "fDecimoTerceiroNew",
                                 "fGuias", "fMesGFIP", "fSelDomGfip", "fHTMLViewer-gfip",
                                 "fDemissao-motiv", "fDemissao-aviso", "fDemissao-calc",
                                 "fFormularios", "fParam",
                                 "fTools", "fBackup",
                                 "fCentralAjuda", "fLinks", "fOla", "fCredInst", "fCreditos", "fCreditos-figura",
                                 "fDecimoTerceiroNew-parcela2"}) {
            // Each expected name is turned into its file name, so "fHCal" is looked for as
            // "fHCal.png".
            const QString file = QString::fromLatin1(name) + QStringLiteral(".png");
            QVERIFY2(pictures.contains(file), name);
            const QImage picture(QDir(out.path()).filePath(file));
            // A file that does not load as an image has width and height 0, so this also fails for
            // a PNG that exists but cannot be read.
            QVERIFY2(picture.width() >= 80 && picture.height() >= 60, name);  // a whole window
        }
    }
};

QTEST_MAIN(TestCaptures)
#include "TestCaptures.moc"
