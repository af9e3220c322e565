#pragma once

#include <QTextDocument>
#include <QtTest>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <utility>

#include "app/AppContext.h"
#include "common/Encoding.h"
#include "data/SeedTables.h"
#include "support/A4Document.h"
#include "support/ScriptedMessages.h"
#include "support/TempFolder.h"

namespace kelvora::test {

// A data folder with the installed templates, tax tables and rules, opened at `now`: the fixture
// of the window tests that render the filled documents. The test inserts its household's rows
// and selects them (SelectFirst); Render fills a document as the viewer fills it and lays it out
// on A4 (written as PDF when KELVORA_SCREENSHOTS names a folder).
struct InstalledHousehold {
    TempFolder folder;
    AppPaths paths;
    FixedClock clock;
    ScriptedMessages messages;
    std::unique_ptr<AppContext> context;

    explicit InstalledHousehold(DateTime now) : clock(now)
    {
        paths.appDir = folder.Path();
        paths.configurationFile = folder.Path() / "bin" / "kelvora.ini";
        std::filesystem::create_directories(folder.Path() / "bin");
        const std::filesystem::path install = std::filesystem::path(KELVORA_SOURCE_DIR) / "install";
        std::filesystem::copy(install / "conf", paths.ConfDir(), std::filesystem::copy_options::recursive);
        std::filesystem::copy(install / "modelos", paths.TemplatesDir(), std::filesystem::copy_options::recursive);
        WriteSeedTables(paths.SeedDir());
        context = std::make_unique<AppContext>(paths, clock, messages);
        context->Start();
    }

    static void Insert(Cursor& cursor, std::initializer_list<std::pair<const char*, Value>> values)
    {
        QVERIFY(cursor.Insert());
        for (const auto& [field, value] : values) {
            const CursorResult result = cursor.SetValue(field, value);
            QVERIFY2(result.ok(), (std::string(field) + ": " + result.message).c_str());
        }
        QVERIFY(cursor.Post());
    }

    // The first employer and its employee selected, as the main window leaves them.
    void SelectFirst()
    {
        Selection& s = context->selection;
        context->DM.tblEMP.First();
        s.SelectEmployer();
        s.SelectEmployee();
        s.PositionCurrentRows();
    }

    // The filled page as Qt lays it out; written as "<name>.pdf" when asked.
    std::unique_ptr<QTextDocument> Render(const char* code, const char* path, const QString& name)
    {
        context->documents.SetDocumentCode(code);
        const DocumentService::Page page = context->documents.ShowDocument(path);
        context->documents.ClearDocumentCode();
        if (!page.ok) qWarning() << page.error.c_str();
        return A4Document(QString::fromStdString(Cp1252ToUtf8(ReadFileBytes(page.file))), name);
    }
};

}  // namespace kelvora::test
