#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "documents/CommonPlaceholders.h"
#include "documents/DocumentLines.h"

namespace kelvora {

// Fills a document's own placeholders in the lines, after the common fill.
using DocumentFiller = std::function<void(DocumentLines& lines)>;

// The template side of the document viewer: the document code, the fillers registered by code,
// and the preparation of a page (load the template, fill it, write "Documento.html" in the
// user's folder).
class DocumentService {
public:
    // `appDir`: the program folder (only read: it may belong to the system); `outputDir`: where the
    // filled page is written, a folder of the user's; `commonData`: reads the current employer,
    // employee and contract at the moment of each request.
    DocumentService(std::filesystem::path appDir, std::filesystem::path outputDir,
                    std::function<CommonDocumentData()> commonData);

    // Each producer registers its filler once, under its code ("CCH", "HST"...).
    void RegisterFiller(const std::string& code, DocumentFiller filler);
    bool HasFiller(const std::string& code) const { return fillers_.count(code) > 0; }

    // Set by the caller before each request; cleared when the viewer closes.
    void SetDocumentCode(std::string code) { documentCode_ = std::move(code); }
    const std::string& DocumentCode() const { return documentCode_; }
    // Clears the name too: both belong to one request.
    void ClearDocumentCode()
    {
        documentCode_.clear();
        documentName_.clear();
    }
    // What the document is, for the user ("Recibo 2011-03 Maria das Dores"): the viewer's title
    // and the name proposed for its PDF. Optional; set with the code, cleared with it.
    void SetDocumentName(std::string name) { documentName_ = std::move(name); }
    const std::string& DocumentName() const { return documentName_; }

    struct Page {
        bool ok = false;
        std::filesystem::path file;   // what the viewer shows: the help page or "Documento.html"
        bool showNavigation = false;  // Back and Forward, for the linked help pages
        bool filled = false;          // a template filled for printing (a page of paper)
        std::string name;             // the document's name set by the caller, or empty
        std::string error;            // when !ok: what went wrong, for the user
    };

    // Prepares the page of `relativePath` ("modelos/ReciboSalario.html" or with "\"): a template
    // (a path with "modelos", or any path while a code is set) is filled and written as
    // "Documento.html" in the output folder; a help page is shown as it is.
    Page ShowDocument(const std::string& relativePath);

    // The lines of the last filled document.
    const DocumentLines& Lines() const { return lines_; }

private:
    std::filesystem::path appDir_;
    std::filesystem::path outputDir_;
    std::function<CommonDocumentData()> commonData_;
    std::map<std::string, DocumentFiller> fillers_;
    std::string documentCode_;
    std::string documentName_;
    DocumentLines lines_;
};

}  // namespace kelvora
