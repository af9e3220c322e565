#pragma once

namespace kelvora {

// The pages of the termination window (their tabs are hidden; the flow moves between them).
enum class TerminationPage {
    Reason,       // "motiv": the reason
    Notice,       // "aviso": notice of reasons 1 and 9
    Calculation,  // "calc": the summary list and the documents
    Resignation,  // "APedido": notice of reason 2
    OtherReasons, // "OutrosMot": reasons 3 to 8 and the agreement, one date
    Existing,     // "JaIniciado": a record already stored
};

}  // namespace kelvora
