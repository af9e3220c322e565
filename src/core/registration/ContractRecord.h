#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "data/Cursor.h"

namespace kelvora {

// The experience terms offered, exact texts (the second one ends with a blank).
extern const std::vector<std::string> kExperienceTerms;

// The occupations the contract offers when "cbo.txt" cannot be read: the installed list.
extern const std::vector<std::string> kBuiltInOccupations;

// The lines of the occupation list file (Windows-1252, one "dddd-dd - TITLE" a line), in file
// order, without line ends and empty lines. A missing or unreadable file gives the built-in list,
// so the contract window still opens.
std::vector<std::string> LoadOccupations(const std::filesystem::path& file);

// "Criar contrato": inserts the employee's contract row with the defaults (ID_DOM, TIPOESTAB
// "RESIDÊNCIA", EXPERIENCIA "N", COM_FGTS "N", everything else null). Insert state on success.
CursorResult CreateContract(Cursor& contract, int idDom);

// Keeps DIASEXP equal to the total days of the chosen term (PRAZO), or null without a term, so
// the 90-day limit and the work card's dates use the real term. Only while the row is edited.
CursorResult SyncExperienceDays(Cursor& contract);

// "Para os recolhimentos do FGTS, o empregador doméstico deve estar cadastrado no eSocial ...": the
// household employer is identified by the CPF in eSocial (the CEI registration no longer exists).
extern const std::string kEsocialQuestion;

// After the contract window: offer the eSocial site when the contract has just started collecting
// FGTS (it had none before the window opened and has it now).
bool ShouldOfferEsocial(bool hadFgtsBefore, bool hasFgtsNow);

}  // namespace kelvora
