#pragma once
#include <vector>

#include "game/ads/AdNetwork.h"

namespace furrow {

// One ordered list of networks of the ad manager's table, with the network tried once when the
// chosen one has no ad. `skipFirst`: the sequence's first request shows nothing.
class AdSequence {
public:
    std::vector<AdNetwork> adSequence;
    AdNetwork failOver = AdNetwork::EMPTY;
    bool skipFirst = true;

    // The index of the network that the next request shows.
    int Count() const { return count; }
    void Count(int value) { count = value; }
    // True the first time only: reading it clears it.
    bool IsFirst() {
        const bool first = isFirst;
        isFirst = false;
        return first;
    }

private:
    int count = 0;
    bool isFirst = true;
};

// {"adSequence": [...], "failOver": ..., "skipFirst": ...}; the list holds at least one network.
template <>
struct FieldCodec<AdSequence> {
    static void read(const FieldReader& r, AdSequence& out);
    static void write(FieldWriter w, const AdSequence& sequence);
};

}  // namespace furrow
