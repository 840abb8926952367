/*
 * Drops every pick whose non-null reference an earlier application listed, keeping the rest in
 * order.
 */
#include "award/TopUp.h"

#include <algorithm>

Selection WithoutApplied(Selection selection, const QSet<QString>& applied)
{
    if (applied.isEmpty())
        return selection;
    auto& picks = selection.picks;
    picks.erase(std::remove_if(picks.begin(), picks.end(),
                               [&](const Pick& p) { return !p.reference.isNull() && applied.contains(p.reference); }),
                picks.end());
    return selection;
}
