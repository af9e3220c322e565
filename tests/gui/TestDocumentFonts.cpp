#include <QFontDatabase>
#include <QFontInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QRegularExpression>
#include <QTextDocument>
#include <QtTest>

#include <filesystem>

#include "common/Encoding.h"
#include "support/A4Document.h"
#include "support/TempFolder.h"

using namespace kelvora;

namespace {

// The face every document names first: installed by the install scripts (fonts-liberation2) and
// of Arial's widths and heights, so a page lays out alike whatever other faces a machine has.
const QString kDocumentFace = QStringLiteral("Liberation Sans");

std::vector<std::filesystem::path> Templates()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(KELVORA_SOURCE_DIR) / "install/modelos"))
        if (entry.path().extension() == ".html") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

class TestDocumentFonts : public QObject {
    Q_OBJECT

private slots:
    void theDocumentFaceIsInstalled()
    {
        QVERIFY2(QFontDatabase::families().contains(kDocumentFace),
                 "Liberation Sans is missing: run scripts/instalar-dependencias.sh (fonts-liberation2)");
        QFont font;
        font.setFamilies({kDocumentFace, QStringLiteral("Arial"), QStringLiteral("Helvetica")});
        QCOMPARE(QFontInfo(font).family(), kDocumentFace);
    }

    void everyTemplateNamesTheDocumentFaceFirst()
    {
        const auto files = Templates();
        QVERIFY(files.size() > 20);
        for (const auto& file : files) {
            QTextDocument document;
            document.setHtml(QString::fromStdString(Cp1252ToUtf8(test::ReadFileBytes(file))));
            // Every block of text, so that no table or paragraph falls back to another face.
            int blocks = 0;
            for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
                if (block.text().trimmed().isEmpty()) continue;
                ++blocks;
                const QTextCharFormat format = QTextCursor(block).charFormat();
                const QStringList families = format.fontFamilies().toStringList();
                const QString name = QString::fromStdString(file.filename().string());
                QVERIFY2(!families.isEmpty() && families.first() == kDocumentFace,
                         qPrintable(name + ": " + families.join(QLatin1Char(',')) + " in \"" + block.text() + "\""));
                QCOMPARE(QFontInfo(format.font()).family(), kDocumentFace);
            }
            QVERIFY2(blocks > 0, file.string().c_str());
        }
    }

    // The letters and forms of fixed text print on one A4 sheet in the neutral forms, the longest
    // words the employee and employer take ("Ao(À) empregador(a)").
    void theLettersAndFormsFitOneSheet()
    {
        for (const char* name :
             {"AdiantSalarial.html", "Advertencia.html", "AvisoDemissao.html", "AvisoFerias.html", "AvisoPrevioEmp.html",
              "CTPS_Devolucao.html", "CTPS_Entrega.html", "ComunicadoJustaCausa.html", "Dependentes.html",
              "PedeDemissao_comAVP.html", "PedeDemissao_dispAVP.html", "PedeDemissao_semAVP.html",
              "ReciboValeTransporteDinheiro.html", "ReciboValeTransportes.html", "ReqAbonoPecun.html",
              "Solic13Salario.html", "ValeTransporte_Nao_Opcao.html", "ValeTransporte_Opcao.html"}) {
            const auto file = std::filesystem::path(KELVORA_SOURCE_DIR) / "install/modelos" / name;
            // The neutral words as the fill leaves them for a sex not known.
            QString html = QString::fromStdString(Cp1252ToUtf8(test::ReadFileBytes(file)));
            html.replace(QRegularExpression(QStringLiteral("\\{[DE]:([^}]*)\\}")), QStringLiteral("\\1"));
            const auto document = test::A4Document(html, QString::fromLatin1(name).chopped(5));
            QVERIFY2(document->pageCount() == 1, name);
        }
    }
};

QTEST_MAIN(TestDocumentFonts)
#include "TestDocumentFonts.moc"
