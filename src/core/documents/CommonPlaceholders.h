#pragma once

#include <optional>
#include <string>

#include "app/ContractRules.h"
#include "common/DateTime.h"
#include "common/Money.h"
#include "documents/DocumentLines.h"

namespace kelvora {

// What the common placeholders of every document are filled from: the current employer, the
// current employee and the employee's contract, as plain values (an empty text where a field is
// null). The caller reads them from the tables.
struct CommonDocumentData {
    struct Employer {
        std::string nome, nac, estCivil, orgaoRg, ufRg, rg, cpf, cei, endereco, bairro, cidade,
            telefone, cep, uf;
        std::string sexo;  // "FEM.", "MASC." (or "FEMININO"...); empty or other: not known
    } employer;

    struct Employee {
        std::string nome, nac, estCivil, ctps, ctpsSerie, ctpsUf, cpf, nit, pisPasep, endereco,
            bairro, cidade, uf, cep, nomeMae;
        std::optional<DateTime> dataNasc;  // null when not filled in
        std::string sexo;                  // as the employer's
    } employee;

    struct Contract {
        std::optional<Money> salario;      // null when not filled in (reads as zero)
        std::optional<DateTime> admissao;  // null when not filled in
        std::string experiencia;           // "S" = experience contract
        std::string tipoEstab, cargo, cidade;
        std::optional<int> diasExp;        // days of the experience term; null when not set
        ExperienceTerm experience;         // read from PRAZO; all zero without an experience contract
    } contract;

    DateTime today = 0;    // the date of the request (date part of the clock)
    Money currentSalary;   // the salary in force today
};

// Removes the experience block when the contract is not an experience contract, numbers the
// clauses that remain ("{Clausula}"), then replaces the common placeholders in their fixed order
// (each on the whole text, so a token is filled by the first step that names it). The block goes
// first so that no value put in can cut it (a name with "FIM01"); for the template's own lines
// the result is the same. The experience term's placeholders, after the 57 of every document:
// "{C_ExpDias}" the first period ("45 (quarenta e cinco) dias"), "{C_ExpFim}" its last day
// ("14 de ABRIL de 2011"), "{C_ExpProrrogacao}" ", podendo ser prorrogado automaticamente por
// mais 45 (quarenta e cinco) dias" when the term has an extension, else empty: the words of the
// work card's experience clause, so the two documents name the same periods.
// Before any value goes in, the words said of the employee ("{D:O(A) EMPREGADO(A)}") and of the
// employer ("{E:portador(a)}") take the form of that person's sex (GenderedText): the neutral form
// when it is not known.
void FillCommonPlaceholders(DocumentLines& lines, const CommonDocumentData& data);

// "{E_CEI}": the CEI as typed, except that a plain eleven-digit number is grouped as a CPF.
std::string EmployerCeiText(const std::string& cei);

}  // namespace kelvora
