#include "agenda/ContextAgenda.h"

#include "agenda/FactsGathering.h"
#include "app/AppContext.h"
#include "app/MonthLaw.h"

namespace kelvora {

std::vector<Obligation> ContextAgenda(AppContext& context, DateTime from, DateTime to)
{
    const Legislation law = LoadLegislation(context);
    AgendaRequest request;
    request.from = DateOnly(from);
    request.to = DateOnly(to);
    request.today = context.clock.Today();
    return BuildAgenda(GatherEmployeeFacts(context.DM), law, context.rates, request);
}

}  // namespace kelvora
