#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include "app/ConfigurationFile.h"
#include "app/Screenshots.h"
#include "common/Encoding.h"
#include "documents/DocumentLines.h"
#include "documents/PlaceholderValue.h"
#include "documents/PrintDialogs.h"
#include "documents/TfHTMLViewer.h"
#include "support/ProgramFolder.h"
#include "support/ScriptedMessages.h"

using namespace kelvora;
using kelvora::gui::TfHTMLViewer;

namespace {

// The printing dialogs answered by the test: the print goes to a PDF file; what the store and
// the printer held while the dialogs were up is noted.
class FakePrintDialogs final : public gui::PrintDialogs {
public:
    explicit FakePrintDialogs(std::filesystem::path configuration) : configuration_(std::move(configuration)) {}

    bool PageSetup(QPrinter& printer, QWidget*) override
    {
        ++pageSetups;
        ConfigurationFile store(configuration_);
        for (const char* key : {"Header", "Footer", "margin_bottom", "margin_top", "margin_left", "margin_right"})
            storeDuringDialog << QString::fromStdString(store.ReadString("PageSetup", key, "<missing>"));
        margins = printer.pageLayout().margins(QPageLayout::Inch);
        units = printer.pageLayout().units();
        return acceptPageSetup;
    }
    bool Print(QPrinter& printer, QWidget*) override
    {
        ++prints;
        if (!accept) return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(output);
        return true;
    }
    QString PdfFileName(QWidget*, const QString& proposed) override
    {
        proposals << proposed;
        return pdfName;
    }

    std::filesystem::path configuration_;
    QStringList storeDuringDialog;
    QMarginsF margins;
    QPageLayout::Unit units = QPageLayout::Point;
    int pageSetups = 0;
    int prints = 0;
    bool acceptPageSetup = true;
    bool accept = true;
    QString output;
    QString pdfName;
    QStringList proposals;
};

struct Viewer {
    Viewer()
    {
        std::filesystem::copy(std::filesystem::path(KELVORA_SOURCE_DIR) / "install" / "help",
                              folder.paths.HelpDir(), std::filesystem::copy_options::recursive);
        viewer.SetPrintDialogs(&dialogs);
    }
    AppContext& Context() { return *folder.context; }
    QTextBrowser* Browser() { return viewer.findChild<QTextBrowser*>("WebBrowser1"); }
    QPushButton* Button(const char* name) { return viewer.findChild<QPushButton*>(name); }
    QString Text() { return Browser()->toPlainText(); }
    std::filesystem::path WriteTemplate(const std::string& name, const std::string& utf8)
    {
        return folder.folder.Write("modelos/" + name, Utf8ToCp1252(utf8));
    }

    FixedClock clock{EncodeDate(2011, 7, 5) + 0.5};
    test::ScriptedMessages messages;
    test::ProgramFolder folder{clock, messages};
    TfHTMLViewer viewer{Context()};
    FakePrintDialogs dialogs{folder.paths.configurationFile};
};

QString Path(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

// Every link of the page: an anchor of the page itself or a file beside it (with its anchor).
QStringList BrokenLinks(QTextDocument& page, const QUrl& source)
{
    QStringList names;
    QStringList hrefs;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            names << format.anchorNames();
            if (format.isAnchor() && !format.anchorHref().isEmpty()) hrefs << format.anchorHref();
        }
    QStringList broken;
    for (const QString& href : hrefs) {
        const QUrl target = source.resolved(QUrl(href));
        if (href.startsWith('#')) {
            if (!names.contains(href.mid(1))) broken << href;
        } else if (!target.isLocalFile() || !QFileInfo::exists(target.toLocalFile())) {
            broken << href;
        }
    }
    return broken;
}

}  // namespace

class TestHTMLViewer : public QObject {
    Q_OBJECT
private slots:
    void showsAFilledDocumentAndClearsTheCodeOnClose()
    {
        Viewer v;
        QVERIFY(v.folder.ok);
        v.folder.AddEmployer("ANA PAULA");
        const int id = v.folder.AddEmployee("MARIA & FILHOS <LTDA>");
        QVERIFY(v.folder.AddContract(id, EncodeDate(2011, 3, 1), Money::FromReais(545)));
        v.Context().DM.tblEMP.First();
        v.Context().selection.SelectEmployer();
        v.Context().selection.SelectEmployee();
        v.Context().selection.PositionCurrentRows();
        v.WriteTemplate("Recibo.html", "<html><body><p>Empregador: {E_Nome}</p><p>Empregada: {D_Nome}</p>"
                                       "<p>Admissão: {C_Admissao}</p><p>Valor: {VALOR}</p></body></html>");
        int fills = 0;
        v.Context().documents.RegisterFiller("TESTE", [&](DocumentLines& lines) {
            ++fills;
            std::string text = JoinLines(lines);
            ReplacePlaceholder(text, "{VALOR}", PlaceholderValue::Data("R$ 545,00"));
            lines = SplitLines(text);
        });
        v.Context().documents.SetDocumentCode("TESTE");

        QVERIFY(v.viewer.ShowDocument("modelos\\Recibo.html"));
        QCOMPARE(fills, 1);
        const QString text = v.Text();
        QVERIFY2(text.contains("Empregador: ANA PAULA"), qPrintable(text));
        QVERIFY2(text.contains("Empregada: MARIA & FILHOS <LTDA>"), qPrintable(text));
        QVERIFY(text.contains("Admissão: 01/03/2011"));
        QVERIFY(text.contains("Valor: R$ 545,00"));
        QVERIFY(!text.contains('{'));
        // Written in the user's folder: the program folder may belong to the system.
        const auto documento = v.folder.paths.UserDir() / "Documento.html";
        QVERIFY(!std::filesystem::exists(v.folder.paths.TemplatesDir() / "Documento.html"));
        QCOMPARE(v.viewer.windowTitle(), QStringLiteral("Recibo"));
        QCOMPARE(v.Browser()->source(), QUrl::fromLocalFile(Path(documento)));

        bool navigationHidden = false;
        bool browserShown = false;
        QTimer::singleShot(0, &v.viewer, [&] {
            navigationHidden = !v.Button("bVoltar")->isVisible() && !v.Button("bAvancar")->isVisible();
            browserShown = v.Browser()->isVisible();
            gui::SaveWindowPictureIfAsked(v.viewer, "fHTMLViewer-documento");
            QTest::mouseClick(v.Button("bFechar"), Qt::LeftButton);
        });
        v.viewer.exec();
        QVERIFY(navigationHidden);
        QVERIFY(browserShown);
        QCOMPARE(v.Context().documents.DocumentCode(), std::string());

        // A later request of the same file shows the new content, not the old one.
        v.WriteTemplate("Outro.html", "<p>Outro documento de {D_Nome}</p>");
        QVERIFY(v.viewer.ShowDocument("modelos\\Outro.html"));
        QCOMPARE(fills, 1);
        QVERIFY(v.Text().contains("Outro documento de MARIA"));
    }

    void helpPagesNavigateBackAndForward()
    {
        Viewer v;
        QVERIFY(v.viewer.ShowDocument("help\\NewFAQ1.html"));
        const QString faq = Path(v.folder.paths.HelpDir() / "NewFAQ1.html");
        QCOMPARE(v.viewer.windowTitle(), QStringLiteral("Kelvora - Perguntas e respostas"));
        // Windows-1252 on disk, read with its accents.
        QVERIFY(v.Text().contains(QStringLiteral("Perguntas e respostas do empregador doméstico")));
        QVERIFY(v.Text().contains(QStringLiteral("13º salário")));
        QCOMPARE(BrokenLinks(*v.Browser()->document(), QUrl::fromLocalFile(faq)).join(' '), QString());

        v.viewer.show();
        QVERIFY(v.Button("bVoltar")->isVisible());
        QVERIFY(v.Button("bAvancar")->isVisible());
        QVERIFY(!v.Button("bVoltar")->isEnabled());
        QVERIFY(!v.Button("bAvancar")->isEnabled());
        gui::SaveWindowPictureIfAsked(v.viewer, "fHTMLViewer-perguntas");

        v.Browser()->setSource(QUrl(QStringLiteral("Resp-01-08.html")));
        QVERIFY(v.Text().contains(QStringLiteral("Perguntas e respostas sobre a contratação")));
        QCOMPARE(BrokenLinks(*v.Browser()->document(), QUrl::fromLocalFile(faq)).join(' '), QString());
        QVERIFY(v.Button("bVoltar")->isEnabled());
        QVERIFY(!v.Button("bAvancar")->isEnabled());

        QTest::mouseClick(v.Button("bVoltar"), Qt::LeftButton);
        QCOMPARE(v.Browser()->source(), QUrl::fromLocalFile(faq));
        QVERIFY(!v.Button("bVoltar")->isEnabled());
        QVERIFY(v.Button("bAvancar")->isEnabled());
        QTest::mouseClick(v.Button("bAvancar"), Qt::LeftButton);
        QVERIFY(v.Text().contains(QStringLiteral("Perguntas e respostas sobre a contratação")));

        // A new request starts a new history.
        QVERIFY(v.viewer.ShowDocument("help\\NewFAQ1.html"));
        QVERIFY(!v.Button("bVoltar")->isEnabled());
        QVERIFY(!v.Button("bAvancar")->isEnabled());
        v.viewer.done(QDialog::Accepted);
    }

    void enterAndEscapeClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void enterAndEscapeClose()
    {
        QFETCH(int, key);
        Viewer v;
        v.WriteTemplate("Simples.html", "<p>{D_Nome}</p>");
        v.Context().documents.SetDocumentCode("CCH");
        QVERIFY(v.viewer.ShowDocument("modelos/Simples.html"));
        int prints = 0;
        QTimer::singleShot(0, &v.viewer, [&] {
            // Sent to the browser, where the focus would be after a click into the page.
            QTest::keyClick(v.Browser(), Qt::Key(key));
            prints = v.dialogs.prints;
        });
        QTimer::singleShot(2000, &v.viewer, [&] { v.viewer.done(-1); });  // only if the key failed
        QCOMPARE(v.viewer.exec(), int(QDialog::Accepted));
        QCOMPARE(prints, 0);  // Enter pressed no button
        QCOMPARE(v.Context().documents.DocumentCode(), std::string());
    }

    void theTitleNamesTheDocument_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::newRow("the caller's name") << "<title>Recibo</title><p>x</p>" << "Recibo 2011-03 Maria" << "Recibo 2011-03 Maria";
        QTest::newRow("the page's title") << "<html><head><title>Demonstrativo do DAE</title></head><p>x</p></html>"
                                          << "" << "Demonstrativo do DAE";
        QTest::newRow("the template's name") << "<p>x</p>" << "" << "ReciboSalario";
    }
    void theTitleNamesTheDocument()
    {
        QFETCH(QString, html);
        QFETCH(QString, name);
        QFETCH(QString, title);
        Viewer v;
        v.WriteTemplate("ReciboSalario.html", html.toStdString());
        v.Context().documents.SetDocumentName(name.toStdString());
        QVERIFY(v.viewer.ShowDocument("modelos\\ReciboSalario.html"));
        QCOMPARE(v.viewer.windowTitle(), title);
        v.viewer.done(QDialog::Accepted);
        // The name belongs to one request.
        QVERIFY(v.viewer.ShowDocument("modelos\\ReciboSalario.html"));
        QVERIFY(!v.viewer.windowTitle().contains('/'));
        if (!name.isEmpty()) QVERIFY(v.viewer.windowTitle() != name);
    }

    void theSizeIsTheUsersAndAPageOfPaperShowsItsWidth()
    {
        Viewer v;
        QVERIFY(v.viewer.minimumSize() != v.viewer.maximumSize());  // not a fixed size
        QCOMPARE(v.viewer.size(), QSize(773, 505));                // the first time
        QVERIFY(v.viewer.ShowDocument("help\\TextoNIT.html"));
        v.viewer.resize(520, 610);
        v.viewer.done(QDialog::Accepted);
        ConfigurationFile store(v.folder.paths.configurationFile);
        QCOMPARE(store.ReadInteger("Visualizador", "Largura", 0), 520);
        QCOMPARE(store.ReadInteger("Visualizador", "Altura", 0), 610);

        // A new session opens at the size kept; a help page leaves it alone.
        TfHTMLViewer again{v.Context()};
        QCOMPARE(again.size(), QSize(520, 610));
        QVERIFY(again.ShowDocument("help\\TextoNIT.html"));
        QCOMPARE(again.width(), 520);

        // A filled document is an A4 sheet: as wide as its 210 mm, or the whole screen.
        v.WriteTemplate("Recibo.html", "<p>Recibo</p>");
        QVERIFY(again.ShowDocument("modelos\\Recibo.html"));
        const int sheet = qRound(210 / 25.4 * again.logicalDpiX());
        const int screen = again.screen()->availableGeometry().width();
        QVERIFY2(again.width() >= qMin(sheet, screen), qPrintable(QString::number(again.width())));
        QVERIFY(again.width() <= qMax(screen, 520));
        QCOMPARE(again.height(), 610);
    }

    void aFailedRequestShowsItsErrorAndTheViewerIsNotShown()
    {
        Viewer v;
        v.Context().documents.SetDocumentCode("CCH");
        QVERIFY(!v.viewer.ShowDocumentModal("modelos\\NaoExiste.html"));
        QVERIFY(!v.viewer.isVisible());
        QCOMPARE(v.messages.Texts().size(), std::size_t(1));
        QVERIFY2(v.messages.Texts()[0].find("NaoExiste.html") != std::string::npos,
                 v.messages.Texts()[0].c_str());
        QCOMPARE(v.Context().documents.DocumentCode(), std::string());
    }

    void printingUsesThePrintingSetUpAndPutsTheOldOneBack()
    {
        Viewer v;
        {
            ConfigurationFile store(v.folder.paths.configurationFile);
            QVERIFY(store.WriteString("PageSetup", "Footer", "&u&b&d").ok);
            QVERIFY(store.WriteString("PageSetup", "margin_top", "0.75").ok);
        }
        v.WriteTemplate("Recibo.html", "<p>Recibo de {D_Nome}</p>");
        QVERIFY(v.viewer.ShowDocument("modelos\\Recibo.html"));
        QTemporaryDir out;
        v.dialogs.output = out.filePath("impresso.pdf");

        for (int i = 0; i < 2; ++i) {
            v.dialogs.storeDuringDialog.clear();
            QTest::mouseClick(v.Button("bImprimir"), Qt::LeftButton);
            QCOMPARE(v.dialogs.storeDuringDialog,
                     (QStringList{"", "", "0.50", "0.50", "0.40", "0.40"}));
        }
        QCOMPARE(v.dialogs.prints, 2);
        QCOMPARE(v.dialogs.margins, QMarginsF(0.4, 0.5, 0.4, 0.5));
        // The page set-up dialog shows the layout's unit: millimetres.
        QCOMPARE(v.dialogs.units, QPageLayout::Millimeter);
        QFile pdf(v.dialogs.output);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");

        ConfigurationFile after(v.folder.paths.configurationFile);
        QCOMPARE(after.ReadString("PageSetup", "Footer", "<missing>"), std::string("&u&b&d"));
        QCOMPARE(after.ReadString("PageSetup", "margin_top", "<missing>"), std::string("0.75"));
        QCOMPARE(after.ReadString("PageSetup", "Header", "<missing>"), std::string(""));
        QVERIFY(v.messages.Texts().empty());
    }

    void aCancelledPrintPrintsNothingAndRestoresTheSetUp()
    {
        Viewer v;
        v.WriteTemplate("Recibo.html", "<p>Recibo</p>");
        QVERIFY(v.viewer.ShowDocument("modelos\\Recibo.html"));
        QTemporaryDir out;
        v.dialogs.output = out.filePath("impresso.pdf");
        v.dialogs.accept = false;
        v.viewer.DoImprime();
        QCOMPARE(v.dialogs.prints, 1);
        QVERIFY(!QFileInfo::exists(v.dialogs.output));
        QCOMPARE(ConfigurationFile(v.folder.paths.configurationFile).ReadString("PageSetup", "margin_top", "<missing>"),
                 std::string(""));
    }

    void aCancelledPageSetUpGoesNoFurther()
    {
        Viewer v;
        v.WriteTemplate("Recibo.html", "<p>Recibo</p>");
        QVERIFY(v.viewer.ShowDocument("modelos\\Recibo.html"));
        QTemporaryDir out;
        v.dialogs.output = out.filePath("impresso.pdf");
        v.dialogs.acceptPageSetup = false;
        v.viewer.DoImprime();
        QCOMPARE(v.dialogs.pageSetups, 1);
        QCOMPARE(v.dialogs.prints, 0);
        QVERIFY(!QFileInfo::exists(v.dialogs.output));
        QCOMPARE(ConfigurationFile(v.folder.paths.configurationFile).ReadString("PageSetup", "margin_top", "<missing>"),
                 std::string(""));
        QVERIFY(v.messages.Texts().empty());
    }

    void theProposedPdfSaysWhatItIsInTheDocumentsFolder_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("file");
        QTest::newRow("receipt") << "Recibo 2024-04 Maria das Dores Santos" << "Recibo 2024-04 Maria das Dores Santos.pdf";
        QTest::newRow("guide") << "GPS 2024-04" << "GPS 2024-04.pdf";
        QTest::newRow("a name no file may hold") << "DAE 03/2026: a?" << "DAE 03 2026 a.pdf";
    }
    void theProposedPdfSaysWhatItIsInTheDocumentsFolder()
    {
        QFETCH(QString, name);
        QFETCH(QString, file);
        Viewer v;
        v.WriteTemplate("Recibo.html", "<p>Recibo</p>");
        v.Context().documents.SetDocumentName(name.toStdString());
        QVERIFY(v.viewer.ShowDocument("modelos\\Recibo.html"));
        v.viewer.SalvarPdf();  // cancelled by the test's dialog
        const QString documents = Path(v.Context().Paths().documentsDir);
        QCOMPARE(v.dialogs.proposals, QStringList{QDir(documents).filePath(file)});
    }

    void savesThePdf()
    {
        Viewer v;
        v.WriteTemplate("Recibo.html", "<p>Recibo de pagamento</p>");
        QVERIFY(v.viewer.ShowDocument("modelos\\Recibo.html"));
        QTemporaryDir out;

        v.dialogs.pdfName = out.filePath("recibo.pdf");
        QTest::mouseClick(v.Button("bSalvarPdf"), Qt::LeftButton);
        QFile pdf(v.dialogs.pdfName);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.read(5) == "%PDF-");
        QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"recibo.pdf"});
        // Said, with the file's path.
        QCOMPARE(v.messages.Texts(), std::vector<std::string>{
            "O documento foi salvo em:\n" + QDir::toNativeSeparators(v.dialogs.pdfName).toStdString()});
        v.messages.Clear();

        // Cancelled: nothing written, nothing said.
        v.dialogs.pdfName.clear();
        v.viewer.SalvarPdf();
        QVERIFY(v.messages.Texts().empty());

        // A folder that does not exist: said, and the call answers false.
        QVERIFY(!v.viewer.SavePdf(out.filePath("nao/existe/recibo.pdf")));
        QCOMPARE(v.messages.Texts().size(), std::size_t(1));
        QVERIFY(v.messages.Texts()[0].find("recibo.pdf") != std::string::npos);
    }
};

QTEST_MAIN(TestHTMLViewer)
#include "TestHTMLViewer.moc"
