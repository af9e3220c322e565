#include "documents/DocumentService.h"

#include <algorithm>
#include <system_error>

namespace kelvora {

DocumentService::DocumentService(std::filesystem::path appDir, std::filesystem::path outputDir,
                                 std::function<CommonDocumentData()> commonData)
    : appDir_(std::move(appDir)), outputDir_(std::move(outputDir)), commonData_(std::move(commonData))
{
}

void DocumentService::RegisterFiller(const std::string& code, DocumentFiller filler)
{
    fillers_[code] = std::move(filler);
}

DocumentService::Page DocumentService::ShowDocument(const std::string& relativePath)
{
    std::string path = relativePath;
    std::replace(path.begin(), path.end(), '\\', '/');

    Page page;
    page.file = appDir_ / path;
    page.showNavigation = path.find("NewFAQ") != std::string::npos
                          || path.find("Resp-") != std::string::npos;

    if (path.find("modelos") != std::string::npos || !documentCode_.empty()) {
        if (!LoadDocumentLines(page.file, lines_, page.error)) return page;
        FillCommonPlaceholders(lines_, commonData_());
        if (const auto filler = fillers_.find(documentCode_); filler != fillers_.end())
            filler->second(lines_);
        std::error_code missing;
        std::filesystem::create_directories(outputDir_, missing);  // a failure is said by the write
        page.file = outputDir_ / "Documento.html";
        if (!SaveDocumentLines(page.file, lines_, page.error)) return page;
        page.filled = true;
    } else if (!std::filesystem::exists(page.file)) {
        page.error = "A página \"" + page.file.string() + "\" não foi encontrada.";
        return page;
    }
    page.name = documentName_;
    page.ok = true;
    return page;
}

}  // namespace kelvora
