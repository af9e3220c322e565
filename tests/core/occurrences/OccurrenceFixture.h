#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "support/ContextFolder.h"

namespace kelvora::test {

// A program folder with empty tables opened through a context, one employer, and helpers to add
// an employee with a contract and occurrences, then select the employee as the main window does.
class OccurrenceFixture : public ::testing::Test, public ContextFolder {
protected:
    OccurrenceFixture()
    {
        EXPECT_TRUE(ok);
        Cursor& emp = context->DM.tblEMP;
        EXPECT_TRUE(emp.Insert());
        EXPECT_TRUE(emp.SetText("NOME", "JOSÉ & FILHOS"));
        EXPECT_TRUE(emp.SetText("SEXO", "Masculino"));
        EXPECT_TRUE(emp.SetText("CIDADE", "Recife"));
        EXPECT_TRUE(emp.Post());
    }

    // An employee with a contract, selected. Returns the employee's id.
    int Employee(DateTime admission, Money salary = Money::FromReais(1000),
                 const std::string& sexo = "Feminino", const std::string& nome = "MARIA")
    {
        const int id = AddEmployee(nome, sexo);
        AddContract(id, admission, salary);
        Select(id);
        return id;
    }

    int AddEmployee(const std::string& nome, const std::string& sexo = "Feminino")
    {
        const int id = ProgramFolder::AddEmployee(nome, sexo);
        EXPECT_NE(id, 0);
        return id;
    }

    void AddContract(int idDom, DateTime admission, Money salary, const std::string& experiencia = "N",
                     const std::string& prazo = "")
    {
        Cursor& contract = context->DM.tblCONTRATO;
        ASSERT_TRUE(contract.Insert());
        ASSERT_TRUE(contract.SetInteger("ID_DOM", idDom));
        ASSERT_TRUE(contract.SetDate("ADMISSAO", admission));
        ASSERT_TRUE(contract.SetMoney("SALARIO", salary));
        ASSERT_TRUE(contract.SetText("EXPERIENCIA", experiencia));
        ASSERT_TRUE(contract.SetText("PRAZO", prazo));
        ASSERT_TRUE(contract.Post());
    }

    // An occurrence of the selected employee (or of `idDom`), written to the file at once.
    void Add(DateTime start, int type, std::optional<DateTime> end = std::nullopt,
             std::optional<Money> value = std::nullopt, std::optional<int> idFer = std::nullopt,
             std::optional<int> idDom = std::nullopt)
    {
        Cursor& rows = context->DM.tblOCORRENCIAS;
        ASSERT_TRUE(rows.Insert());
        ASSERT_TRUE(rows.SetInteger("ID_DOM", idDom.value_or(context->selection.CurrentEmployee)));
        ASSERT_TRUE(rows.SetDate("DATA", start));
        ASSERT_TRUE(rows.SetInteger("TIPO", type));
        if (end) {
            ASSERT_TRUE(rows.SetDate("DATA_FIM", *end));
        }
        if (value) {
            ASSERT_TRUE(rows.SetMoney("VALOR", *value));
        }
        if (idFer) {
            ASSERT_TRUE(rows.SetInteger("IDFER", *idFer));
        }
        ASSERT_TRUE(rows.Post());
        ASSERT_TRUE(context->DM.SaveTable(rows));
    }

    void AddTermination(DateTime date, const std::string& code)
    {
        ASSERT_TRUE(ProgramFolder::AddTermination(context->selection.CurrentEmployee, date, code));
        context->selection.RefreshContractState();
    }

    void Select(int idDom) { ASSERT_TRUE(SelectEmployee(idDom)); }

    // The rows of the selected employee as "type start end", in date order.
    std::vector<std::string> Rows()
    {
        std::vector<std::string> rows;
        Cursor& cursor = context->DM.tblOCORRENCIAS;
        context->selection.FilterOccurrences(-1);
        for (; !cursor.Eof(); cursor.Next()) {
            rows.push_back(std::to_string(cursor.AsInteger("TIPO")) + " " + cursor.DisplayText("DATA")
                           + " " + cursor.DisplayText("DATA_FIM"));
        }
        return rows;
    }
};

inline DateTime D(int day, int month, int year)
{
    return EncodeDate(year, month, day);
}

}  // namespace kelvora::test
