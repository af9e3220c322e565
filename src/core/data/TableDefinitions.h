#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/FieldDef.h"

namespace kelvora {

// One cursor of the data module: its name, the table file it reads and writes (a plain name in
// the data folder) and the fields the program relies on. These lists exist only here: the data
// module defines its cursors from them and the seed tool writes the empty tables from them.
struct TableDefinition {
    std::string cursorName;       // "tblFOLHA"
    std::string fileName;         // "Folha.xml", in the data folder and in the seed folder
    std::vector<FieldDef> fields; // in the order the file declares them
    std::string indexFieldNames;  // the sort order set when the cursor opens; "" = stored order
    bool readingCursor = false;   // a second cursor on a file another cursor owns; used for
                                  // reading only, so it never writes back rows it did not change
};

// A field that holds the autoinc key of another table's rows: `field` of `referringCursor` holds
// an `ID` of `keyOwner` (ID_DOM of tblFOLHA holds the ID of an employee in tblDOM).
struct KeyReference {
    std::string keyOwner;         // "tblDOM"
    std::string referringCursor;  // "tblFOLHA"
    std::string field;            // "ID_DOM"
};

// Every such reference among the tables that own a file.
const std::vector<KeyReference>& KeyReferences();

// The twelve cursors, in the data module's order (also the order in which they are opened).
const std::vector<TableDefinition>& CursorDefinitions();

// The ten tables that own a file (every cursor that is not a reading cursor), in module order:
// the empty seed tables are written from these.
std::vector<const TableDefinition*> SeedTableDefinitions();

// The fields a later version added to the table of the cursor named `cursorName`, which older
// files lack: read as null there, and declared only once a row holds a value
// (Cursor::DefineOptionalFields). Empty for a table without any.
std::vector<FieldDef> OptionalFieldsOf(std::string_view cursorName);

// The definition of the cursor named `cursorName`, or null.
const TableDefinition* FindTableDefinition(std::string_view cursorName);

}  // namespace kelvora
