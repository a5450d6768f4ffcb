// The lasting changes of an actor's speed that act after the speed rule's floors (the push of fans' wind, a speed
// tower's raise), held on the actor one per source, so that every recomputation of the speed adds them back and a
// source that lets go takes off only what it put on.
#pragma once

#include <vector>

class SpeedTerms {
public:
    // The source's term becomes `amount`.
    void set(int sourceId, double amount);
    // Nothing when the source holds no term.
    void remove(int sourceId);
    double sum() const;

private:
    struct Term {
        int sourceId = 0;
        double amount = 0.0;
    };
    // A handful at most (the fans' wind and a tower or two), so a flat list beats any map.
    std::vector<Term> _terms;
};
