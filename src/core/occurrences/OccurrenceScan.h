#pragma once

namespace kelvora {

class AppContext;
class Cursor;

// tblOCORRENCIAS restricted to the current employee (all types), in the order "ID_DOM;DATA;TIPO"
// every scan of the occurrences relies on (ascending start date, then type), on its first row.
Cursor& EmployeeOccurrences(AppContext& context);

}  // namespace kelvora
