/*
 * Checks the table definitions. CursorDefinitions gives twelve cursors in module order, each with
 * its file, index field order and fields. FindTableDefinition looks a cursor up by name.
 * SeedTableDefinitions gives the one owning definition per file, and WriteSeedTables writes empty
 * seed files from those definitions. Signature flattens a field list into a single string, so
 * whole definitions compare in one EXPECT and a mismatch prints readably.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "data/SeedTables.h"
#include "data/TableDefinitions.h"
#include "data/TableFile.h"
#include "support/TempFolder.h"

using namespace kelvora;

namespace {

// "NAME:kind" per field, widths on texts: the compact form the tables below are written in.
std::string Signature(const std::vector<FieldDef>& fields)
{
    // Example: Text("NOME", 60) then Integer("ID_DOM") gives "NOME:text60 ID_DOM:int".
    std::string text;
    for (const FieldDef& field : fields) {
        if (!text.empty()) text += ' ';
        text += field.name + ':';
        switch (field.kind) {
        case FieldKind::Autoinc: text += "autoinc"; break;
        case FieldKind::Integer: text += "int"; break;
        // Only text fields show a width, so widths on other kinds are not compared.
        case FieldKind::Text: text += "text" + std::to_string(field.width); break;
        case FieldKind::Money: text += "money"; break;
        case FieldKind::Date: text += "date"; break;
        case FieldKind::Float: text += "float"; break;
        // Other shows no stored type, so two Other fields of different stored types give the same
        // signature.
        case FieldKind::Other: text += "other"; break;
        }
    }
    return text;
}

// `order` is indexFieldNames as the code stores it: semicolon-separated, and empty when the cursor
// has none.
struct Expected {
    const char* cursor;
    const char* file;
    const char* order;
    const char* fields;
};

// The tables as the program's files have always declared them.
const Expected kExpected[] = {
    {"tblFOLHA", "Folha.xml", "ID_DOM;MES",
     "ID:autoinc ID_DOM:int MES:text10 LEGENDA:text10 DESCRICAO:text40 VALOR:money PARAM1:int "
     "PARAM2:int BASE:money COMPL:text60 INSSTOTAL:float"},
    {"tblEMP", "Empregador.xml", "",
     "ID:autoinc NOME:text80 SEXO:text10 NAC:text30 PROFISSAO:text80 ESTCIVIL:text20 CPF:text16 "
     "CEI:text20 RG:text16 ORGAO_RG:text16 UF_RG:text2 ENDERECO:text130 BAIRRO:text60 "
     "CIDADE:text60 CEP:text20 TELEFONE:text40 UF:text2"},
    {"tblDOM", "Empregado.xml", "",
     "ID:autoinc NOME:text60 SEXO:text10 NAC:text20 ESTCIVIL:text20 CTPS:text16 "
     "CTPS_SERIE:text16 CTPS_UF:text2 CPF:text20 ENDERECO:text60 BAIRRO:text40 CIDADE:text40 "
     "NUM_DEP:int UF:text2 PIS_PASEP:text40 DATANASC:date CEP:text40 NOME_MAE:text120 "
     "NIT:text20"},
    {"tblCONTRATO", "Contrato.xml", "",
     "ID_DOM:int SALARIO:money ADMISSAO:date EXPERIENCIA:text1 COM_FGTS:text1 DATA_FGTS:date "
     "DIASEXP:int PRAZO:text40 TIPOESTAB:text70 CARGO:text70 CIDADE:text70"},
    {"tblFERIAS", "Ferias.xml", "",
     "ID:autoinc ID_DOM:int PER_AQUIS:int DATAINI:date DIAS:int COM_ABONO:text1 DIAS_ABONO:int "
     "SALARIO:money COM_AD13:text1 DIAS_FALTA:int SEM_INSS:text1 COM_FALTAS:text1 "
     "ADIANT13:money FERIAS:money DOBRO:money ABONO:money UMTERCO:money INSS:money "
     "BASEINSS:money BASEIRPF:money IRPF:money DESCONTOS:money LIQUIDO:money"},
    {"tblDECTERC", "DecimoTerceiro.xml", "ID_DOM;ANO",
     "ID_DOM:int ANO:int DATA_PARC1:date VALOR_PARC1:money EM_FERIAS:text1 ID_FERIAS:int "
     "DATA_PARC2:date LIQUIDO:money BRUTO:money VALOR_PARC2:money INSS:money SEM_INSS1:text1 "
     "SEM_INSS2:text1 IRRF:money FGTS_PARC1:money FGTS_PARC2:money INSS_PAT:money"},
    {"tblRESCISAO", "Rescisao.xml", "",
     "ID_EMP:int ID_DOM:int DATA:date MOTIVO:text80 COM_AVPREV:text1 AVPREV:money "
     "SALARIO:money UMTERCO:money DECTERC:money CODMOTIVO:text2"},
    {"tblOCORRENCIAS", "Ocorrencias.xml", "ID_DOM;DATA;TIPO",
     "ID_DOM:int DATA:date TIPO:int DESCRICAO:text100 DATA_FIM:date VALOR:money IDFER:int"},
    {"tblOCR_AUX", "Ocorrencias.xml", "ID_DOM;DATA;TIPO",
     "ID_DOM:int DATA:date DATA_FIM:date TIPO:int DESCRICAO:text100 VALOR:money"},
    {"tblFER_AUX", "Ferias.xml", "",
     "ID:autoinc ID_DOM:int PER_AQUIS:int DATAINI:date DIAS:int COM_ABONO:text1 COM_AD13:text1 "
     "DIAS_ABONO:int COM_FALTAS:text1 DIAS_FALTA:int SALARIO:money FERIAS:money UMTERCO:money "
     "ABONO:money ADIANT13:money BASEINSS:money BASEIRPF:money INSS:money IRPF:money "
     "LIQUIDO:money"},
    {"tblFILHOS", "Filhos.xml", "ID_DOM;DATANASC",
     "ID:autoinc ID_DOM:int NOME:text60 DATANASC:date DATA_CERTIDAO:date"},
    {"tblPONTO", "Ponto.xml", "ID_DOM;DATA",
     "ID_DOM:int DATA:date ENTRADA:text5 INTERVALO:text5 RETORNO:text5 SAIDA:text5 ENTRADA2:text5 "
     "SAIDA2:text5 VIAGEM:text1 FOLGA:text1"},
};

}  // namespace

TEST(TableDefinitions, TwelveCursorsInModuleOrderWithTheirFieldsFilesAndOrders)
{
    const std::vector<TableDefinition>& definitions = CursorDefinitions();
    // Checking the size first keeps the index inside kExpected in the loop below.
    ASSERT_EQ(definitions.size(), std::size(kExpected));
    for (std::size_t i = 0; i < definitions.size(); ++i) {
        SCOPED_TRACE(kExpected[i].cursor);
        EXPECT_EQ(definitions[i].cursorName, kExpected[i].cursor);
        EXPECT_EQ(definitions[i].fileName, kExpected[i].file);
        EXPECT_EQ(definitions[i].indexFieldNames, kExpected[i].order);
        EXPECT_EQ(Signature(definitions[i].fields), kExpected[i].fields);
        // The pointer must equal the vector element itself, so lookups return the shared
        // definition rather than a copy.
        EXPECT_EQ(FindTableDefinition(kExpected[i].cursor), &definitions[i]);
    }
    EXPECT_EQ(FindTableDefinition("tblNADA"), nullptr);
}

// Two cursors have no seed table of their own: tblOCR_AUX reads Ocorrencias.xml and tblFER_AUX
// reads Ferias.xml. Each of their fields must match a field of the owning cursor exactly, though
// the order may differ.
TEST(TableDefinitions, ReadingCursorsAreSubsetsOfTheCursorThatOwnsTheirFile)
{
    std::map<std::string, const TableDefinition*> owners;
    for (const TableDefinition* owner : SeedTableDefinitions()) {
        EXPECT_FALSE(owner->readingCursor);
        // emplace returns false on a repeated file name, so this checks there is one owner per
        // file.
        EXPECT_TRUE(owners.emplace(owner->fileName, owner).second) << owner->fileName;
    }
    // Ten files serve twelve cursors.
    EXPECT_EQ(owners.size(), 10u);
    int readingCursors = 0;
    for (const TableDefinition& definition : CursorDefinitions()) {
        if (!definition.readingCursor) continue;
        ++readingCursors;
        // at throws if a reading cursor's file has no owner, which fails the test.
        const TableDefinition* owner = owners.at(definition.fileName);
        for (const FieldDef& field : definition.fields) {
            const auto same = std::find_if(owner->fields.begin(), owner->fields.end(),
                                           [&](const FieldDef& f) { return f.name == field.name; });
            ASSERT_NE(same, owner->fields.end()) << definition.cursorName << "." << field.name;
            EXPECT_EQ(*same, field) << definition.cursorName << "." << field.name;
        }
    }
    EXPECT_EQ(readingCursors, 2);
}

TEST(TableDefinitions, SeedFilesReadBackWithExactlyTheDefinedFieldsAndNoRows)
{
    test::TempFolder folder;
    const auto seed = folder.Path() / "dados_ini";
    const std::vector<TableError> errors = WriteSeedTables(seed);
    // The streamed text is built only when the assertion fails, so front() is never called on an
    // empty vector.
    ASSERT_TRUE(errors.empty()) << errors.front().Text();

    std::set<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(seed)) {
        written.insert(entry.path().filename().string());
    }
    // Exactly the ten owners' files, with no extras such as temporary files left behind.
    EXPECT_EQ(written, (std::set<std::string>{"Contrato.xml", "DecimoTerceiro.xml",
                                              "Empregado.xml", "Empregador.xml", "Ferias.xml",
                                              "Filhos.xml", "Folha.xml", "Ocorrencias.xml",
                                              "Ponto.xml", "Rescisao.xml"}));

    for (const TableDefinition* definition : SeedTableDefinitions()) {
        SCOPED_TRACE(definition->fileName);
        const TableReadResult read = ReadTableFile(seed / definition->fileName);
        ASSERT_TRUE(read.ok()) << read.error->Text();
        EXPECT_TRUE(read.table.rows.empty());
        EXPECT_EQ(Signature(read.table.fields), Signature(definition->fields));
        const bool hasAutoinc = read.table.AutoincIndex() >= 0;
        // A seed file with an autoinc field starts its next key at 1; a table without one must
        // have no key or 0.
        EXPECT_EQ(read.table.autoIncValue.value_or(0), hasAutoinc ? 1 : 0);
    }
}

TEST(TableDefinitions, SeedTablesReportAFolderThatCannotBeMade)
{
    test::TempFolder folder;
    // A regular file stands where a parent folder is needed, so creating dados_ini under it must
    // fail with a single error.
    const auto blocker = folder.Write("arquivo", "x");
    const std::vector<TableError> errors = WriteSeedTables(blocker / "dados_ini");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().reason.find("não foi possível criar a pasta"), std::string::npos);
}
