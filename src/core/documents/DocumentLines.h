#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kelvora {

// A template or a filled page as the viewer holds it: UTF-8 lines, without line ends. On disk
// the text is Windows-1252 with CR LF line ends.
using DocumentLines = std::vector<std::string>;

// The lines as one text joined with "\n", and back (CR LF, LF and CR all end a line); fillers
// replace on the whole text. SplitLines(JoinLines(x)) gives x back.
std::string JoinLines(const DocumentLines& lines);
DocumentLines SplitLines(const std::string& text);

// Reads a template (CR LF, LF or CR line ends). False with `error` set when it cannot be read.
bool LoadDocumentLines(const std::filesystem::path& file, DocumentLines& lines, std::string& error);

// Writes the lines joined with CR LF, atomically, in Windows-1252; a character it cannot hold is
// written as a numeric character reference ("&#321;"). False with `error` set when it fails.
bool SaveDocumentLines(const std::filesystem::path& file, const DocumentLines& lines, std::string& error);

// Without an experience contract, removes each "FIM01" line with the lines above it up to (not
// including) the nearest "INI01" line; with one, leaves every line, markers included.
void RemoveExperienceBlock(DocumentLines& lines, bool experienceContract);

// Numbers the clauses of a page: each "{Clausula}", from the top, becomes the next ordinal
// ("1ª", "2ª"...). Run after the experience block is removed, so the numbers have no gap.
void NumberClauses(DocumentLines& lines);

}  // namespace kelvora
