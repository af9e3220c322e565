/*
 * Defines the field lists of each table file and assembles them into twelve cursor definitions,
 * built once on the first call to CursorDefinitions and kept for the program's life. Two of them,
 * tblOCR_AUX and tblFER_AUX, are reading cursors over the files owned by tblOCORRENCIAS and
 * tblFERIAS, and take a Subset of the owner's fields. SeedTableDefinitions, FindTableDefinition
 * and OptionalFieldsOf all work from that one list. KeyReferences records which field of one table
 * holds the ID of another.
 */
#include "data/TableDefinitions.h"

#include <stdexcept>

namespace kelvora {
namespace {

using F = FieldDef;

std::vector<FieldDef> FolhaFields()
{
    // Entries run in the file's declaration order; the cursor opens sorted by ID_DOM then MES (see
    // BuildDefinitions).
    return {
        F::Autoinc("ID"),
        F::Integer("ID_DOM"),
        F::Text("MES", 10),
        F::Text("LEGENDA", 10),
        F::Text("DESCRICAO", 40),
        F::MoneyField("VALOR"),
        F::Integer("PARAM1"),
        F::Integer("PARAM2"),
        F::MoneyField("BASE"),
        F::Text("COMPL", 60),
        F::Float("INSSTOTAL"),
    };
}

std::vector<FieldDef> EmpregadorFields()
{
    return {
        F::Autoinc("ID"),
        F::Text("NOME", 80),
        F::Text("SEXO", 10),
        F::Text("NAC", 30),
        F::Text("PROFISSAO", 80),
        F::Text("ESTCIVIL", 20),
        F::Text("CPF", 16),
        F::Text("CEI", 20),
        F::Text("RG", 16),
        F::Text("ORGAO_RG", 16),
        F::Text("UF_RG", 2),
        F::Text("ENDERECO", 130),
        F::Text("BAIRRO", 60),
        F::Text("CIDADE", 60),
        F::Text("CEP", 20),
        F::Text("TELEFONE", 40),
        F::Text("UF", 2),
    };
}

std::vector<FieldDef> EmpregadoFields()
{
    return {
        F::Autoinc("ID"),
        F::Text("NOME", 60),
        F::Text("SEXO", 10),
        F::Text("NAC", 20),
        F::Text("ESTCIVIL", 20),
        F::Text("CTPS", 16),
        F::Text("CTPS_SERIE", 16),
        F::Text("CTPS_UF", 2),
        F::Text("CPF", 20),
        F::Text("ENDERECO", 60),
        F::Text("BAIRRO", 40),
        F::Text("CIDADE", 40),
        F::Integer("NUM_DEP"),
        F::Text("UF", 2),
        F::Text("PIS_PASEP", 40),
        F::Date("DATANASC"),
        F::Text("CEP", 40),
        F::Text("NOME_MAE", 120),
        F::Text("NIT", 20),
    };
}

std::vector<FieldDef> ContratoFields()
{
    // The table has no Autoinc ID of its own; its only key field is ID_DOM, which holds an ID of
    // tblDOM.
    return {
        F::Integer("ID_DOM"),
        F::MoneyField("SALARIO"),
        F::Date("ADMISSAO"),
        F::Text("EXPERIENCIA", 1),
        F::Text("COM_FGTS", 1),
        F::Date("DATA_FGTS"),
        F::Integer("DIASEXP"),
        F::Text("PRAZO", 40),
        F::Text("TIPOESTAB", 70),
        F::Text("CARGO", 70),
        F::Text("CIDADE", 70),
    };
}

// The contract's weekly hours: a part-time contract (up to 25 hours) earns fewer vacation days.
// Null or zero is full time. JORNADA: the agreed clock times of each weekday or of a 12×36 shift
// and the hour bank (ScheduleText); null: the default schedule of the weekly hours.
std::vector<FieldDef> ContratoOptionalFields()
{
    return {F::Float("HORAS_SEMANA"), F::Text("JORNADA", 250)};
}

std::vector<FieldDef> FeriasFields()
{
    // ID here is the key that tblDECTERC.ID_FERIAS and tblOCORRENCIAS.IDFER hold. tblFER_AUX reads
    // 20 of these 23 fields, leaving out SEM_INSS, DOBRO and DESCONTOS.
    return {
        F::Autoinc("ID"),
        F::Integer("ID_DOM"),
        F::Integer("PER_AQUIS"),
        F::Date("DATAINI"),
        F::Integer("DIAS"),
        F::Text("COM_ABONO", 1),
        F::Integer("DIAS_ABONO"),
        F::MoneyField("SALARIO"),
        F::Text("COM_AD13", 1),
        F::Integer("DIAS_FALTA"),
        F::Text("SEM_INSS", 1),
        F::Text("COM_FALTAS", 1),
        F::MoneyField("ADIANT13"),
        F::MoneyField("FERIAS"),
        F::MoneyField("DOBRO"),
        F::MoneyField("ABONO"),
        F::MoneyField("UMTERCO"),
        F::MoneyField("INSS"),
        F::MoneyField("BASEINSS"),
        F::MoneyField("BASEIRPF"),
        F::MoneyField("IRPF"),
        F::MoneyField("DESCONTOS"),
        F::MoneyField("LIQUIDO"),
    };
}

std::vector<FieldDef> DecimoTerceiroFields()
{
    // ID_FERIAS holds an ID of tblFERIAS; the cursor opens sorted by ID_DOM then ANO.
    return {
        F::Integer("ID_DOM"),
        F::Integer("ANO"),
        F::Date("DATA_PARC1"),
        F::MoneyField("VALOR_PARC1"),
        F::Text("EM_FERIAS", 1),
        F::Integer("ID_FERIAS"),
        F::Date("DATA_PARC2"),
        F::MoneyField("LIQUIDO"),
        F::MoneyField("BRUTO"),
        F::MoneyField("VALOR_PARC2"),
        F::MoneyField("INSS"),
        F::Text("SEM_INSS1", 1),
        F::Text("SEM_INSS2", 1),
        F::MoneyField("IRRF"),
        F::MoneyField("FGTS_PARC1"),
        F::MoneyField("FGTS_PARC2"),
        F::MoneyField("INSS_PAT"),
    };
}

std::vector<FieldDef> RescisaoFields()
{
    // ID_EMP holds an ID of tblEMP and ID_DOM holds one of tblDOM; the table has no Autoinc key of
    // its own.
    return {
        F::Integer("ID_EMP"),
        F::Integer("ID_DOM"),
        F::Date("DATA"),
        F::Text("MOTIVO", 80),
        F::Text("COM_AVPREV", 1),
        F::MoneyField("AVPREV"),
        F::MoneyField("SALARIO"),
        F::MoneyField("UMTERCO"),
        F::MoneyField("DECTERC"),
        F::Text("CODMOTIVO", 2),
    };
}

std::vector<FieldDef> OcorrenciasFields()
{
    // IDFER holds an ID of tblFERIAS. The tblOCR_AUX subset leaves IDFER out and puts DATA_FIM
    // before TIPO.
    return {
        F::Integer("ID_DOM"),
        F::Date("DATA"),
        F::Integer("TIPO"),
        F::Text("DESCRICAO", 100),
        F::Date("DATA_FIM"),
        F::MoneyField("VALOR"),
        F::Integer("IDFER"),
    };
}

// The employee's children for the salário-família: one row per child.
std::vector<FieldDef> FilhosFields()
{
    return {
        F::Autoinc("ID"),
        F::Integer("ID_DOM"),
        F::Text("NOME", 60),
        F::Date("DATANASC"),
        F::Date("DATA_CERTIDAO"),  // the day the birth certificate was handed over; null: not yet
    };
}

// The time record: one row per day of a recorded month (TimeRecordStore).
std::vector<FieldDef> PontoFields()
{
    // The clock times are text fields of width 5; the cursor opens sorted by ID_DOM then DATA.
    return {
        F::Integer("ID_DOM"),
        F::Date("DATA"),
        F::Text("ENTRADA", 5),
        F::Text("INTERVALO", 5),
        F::Text("RETORNO", 5),
        F::Text("SAIDA", 5),
        F::Text("ENTRADA2", 5),
        F::Text("SAIDA2", 5),
        F::Text("VIAGEM", 1),
        F::Text("FOLGA", 1),
    };
}

// The fields `names` of `owner`, in the order given, with the owner's kinds and widths.
std::vector<FieldDef> Subset(const std::vector<FieldDef>& owner,
                             std::initializer_list<const char*> names)
{
    // Each name is matched exactly against owner's fields, and the first match is taken. The
    // result follows the order of names, not of owner, so Subset(ocorrencias, {"DATA_FIM",
    // "TIPO"}) yields DATA_FIM then TIPO.
    std::vector<FieldDef> fields;
    for (const char* name : names) {
        bool found = false;
        for (const FieldDef& field : owner) {
            if (field.name == name) {
                fields.push_back(field);
                found = true;
                break;
            }
        }
        // A name that owner lacks throws logic_error. Because this runs while CursorDefinitions
        // builds its static list, that first call throws.
        if (!found) throw std::logic_error(std::string("campo desconhecido: ") + name);
    }
    return fields;
}

std::vector<TableDefinition> BuildDefinitions()
{
    // These two lists are built once here and passed both to the owning cursor and to Subset, so
    // each reading cursor copies its owner's kinds and widths.
    const std::vector<FieldDef> ferias = FeriasFields();
    const std::vector<FieldDef> ocorrencias = OcorrenciasFields();
    // Each entry holds the cursor name, the file name, the fields, the index field names joined by
    // ';' (empty: stored order) and whether it is a reading cursor. The order here is the module's
    // opening order.
    return {
        {"tblFOLHA", "Folha.xml", FolhaFields(), "ID_DOM;MES", false},
        {"tblEMP", "Empregador.xml", EmpregadorFields(), "", false},
        {"tblDOM", "Empregado.xml", EmpregadoFields(), "", false},
        {"tblCONTRATO", "Contrato.xml", ContratoFields(), "", false},
        {"tblFERIAS", "Ferias.xml", ferias, "", false},
        {"tblDECTERC", "DecimoTerceiro.xml", DecimoTerceiroFields(), "ID_DOM;ANO", false},
        {"tblRESCISAO", "Rescisao.xml", RescisaoFields(), "", false},
        {"tblOCORRENCIAS", "Ocorrencias.xml", ocorrencias, "ID_DOM;DATA;TIPO", false},
        {"tblOCR_AUX", "Ocorrencias.xml",
         Subset(ocorrencias, {"ID_DOM", "DATA", "DATA_FIM", "TIPO", "DESCRICAO", "VALOR"}),
         "ID_DOM;DATA;TIPO", true},
        {"tblFER_AUX", "Ferias.xml",
         Subset(ferias, {"ID", "ID_DOM", "PER_AQUIS", "DATAINI", "DIAS", "COM_ABONO", "COM_AD13",
                         "DIAS_ABONO", "COM_FALTAS", "DIAS_FALTA", "SALARIO", "FERIAS", "UMTERCO",
                         "ABONO", "ADIANT13", "BASEINSS", "BASEIRPF", "INSS", "IRPF", "LIQUIDO"}),
         "", true},
        {"tblFILHOS", "Filhos.xml", FilhosFields(), "ID_DOM;DATANASC", false},
        {"tblPONTO", "Ponto.xml", PontoFields(), "ID_DOM;DATA", false},
    };
}

}  // namespace

const std::vector<TableDefinition>& CursorDefinitions()
{
    // As a function-local static, the list is built on the first call, and C++11 makes that
    // initialisation thread-safe. The pointers handed out by SeedTableDefinitions and
    // FindTableDefinition therefore stay valid for the program's life.
    static const std::vector<TableDefinition> definitions = BuildDefinitions();
    return definitions;
}

std::vector<FieldDef> OptionalFieldsOf(std::string_view cursorName)
{
    // Only tblCONTRATO has optional fields; any other name, an unknown one included, gives an
    // empty list.
    if (cursorName == "tblCONTRATO") return ContratoOptionalFields();
    return {};
}

std::vector<const TableDefinition*> SeedTableDefinitions()
{
    std::vector<const TableDefinition*> owners;
    for (const TableDefinition& definition : CursorDefinitions()) {
        // Reading cursors are left out so that each file appears once: the 12 definitions less
        // tblOCR_AUX and tblFER_AUX give 10.
        if (!definition.readingCursor) owners.push_back(&definition);
    }
    return owners;
}

const std::vector<KeyReference>& KeyReferences()
{
    // The list is built on the first call. Each referring field is an Integer field of its table,
    // each key owner has an Autoinc ID, and no reading cursor appears.
    static const std::vector<KeyReference> references = {
        {"tblDOM", "tblFOLHA", "ID_DOM"},
        {"tblDOM", "tblCONTRATO", "ID_DOM"},
        {"tblDOM", "tblFERIAS", "ID_DOM"},
        {"tblDOM", "tblDECTERC", "ID_DOM"},
        {"tblDOM", "tblRESCISAO", "ID_DOM"},
        {"tblDOM", "tblOCORRENCIAS", "ID_DOM"},
        {"tblDOM", "tblFILHOS", "ID_DOM"},
        {"tblDOM", "tblPONTO", "ID_DOM"},
        {"tblEMP", "tblRESCISAO", "ID_EMP"},
        {"tblFERIAS", "tblDECTERC", "ID_FERIAS"},
        {"tblFERIAS", "tblOCORRENCIAS", "IDFER"},
    };
    return references;
}

const TableDefinition* FindTableDefinition(std::string_view cursorName)
{
    for (const TableDefinition& definition : CursorDefinitions()) {
        // This is an exact, case-sensitive match over the twelve entries. The pointer returned
        // points into the static list.
        if (definition.cursorName == cursorName) return &definition;
    }
    return nullptr;
}

}  // namespace kelvora
