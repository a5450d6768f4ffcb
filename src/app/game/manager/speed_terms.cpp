/*
 * Keeps at most one term per source in a flat list, which set overwrites or extends, remove
 * shrinks, and sum adds up afresh on request, giving 0 when empty.
 */
#include "app/game/manager/speed_terms.h"

#include <algorithm>

void SpeedTerms::set(int sourceId, double amount) {
    const auto it =
        std::find_if(_terms.begin(), _terms.end(), [sourceId](const Term& t) { return t.sourceId == sourceId; });
    if (it != _terms.end()) {
        // Replaces, never accumulates: 20 followed by -5 leaves -5.
        it->amount = amount;
    } else {
        _terms.push_back({sourceId, amount});
    }
}

void SpeedTerms::remove(int sourceId) {
    std::erase_if(_terms, [sourceId](const Term& term) { return term.sourceId == sourceId; });
}

double SpeedTerms::sum() const {
    double total = 0.0;
    for (const Term& term : _terms) {
        total += term.amount;
    }
    return total;
}
