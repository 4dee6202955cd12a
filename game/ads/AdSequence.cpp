/*
 * Reads and writes one ad sequence as an object. Only the configuration travels: the position in
 * the list and the first-request flag belong to the run and are not written.
 */
#include "game/ads/AdSequence.h"

#include <algorithm>

#include "engine/core/FieldCodec.h"

namespace furrow {

void FieldCodec<AdSequence>::read(const FieldReader& r, AdSequence& out) {
    r.expect(r.isObject(), "an ad sequence (an object)");
    const std::vector<std::string> keys = r.keys();
    // Keys are checked before any value is read, so a misspelt optional key is reported instead of
    // quietly leaving its default.
    for (const std::string& key : keys)
        if (key != "adSequence" && key != "failOver" && key != "skipFirst")
            r.at(key).fail("unknown key \"" + key + "\"");
    auto has = [&](const char* key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); };
    // Starting afresh gives absent optional keys their defaults, EMPTY and true, and resets the
    // position and first-request flag.
    out = AdSequence();
    const FieldReader list = r.at("adSequence");
    list.expect(list.isArray() && list.size() > 0, "a list of one or more networks");
    FieldCodec<std::vector<AdNetwork>>::read(list, out.adSequence);
    if (has("failOver")) FieldCodec<AdNetwork>::read(r.at("failOver"), out.failOver);
    if (has("skipFirst")) out.skipFirst = r.at("skipFirst").boolean();
}

void FieldCodec<AdSequence>::write(FieldWriter w, const AdSequence& sequence) {
    FieldCodec<std::vector<AdNetwork>>::write(w.member("adSequence"), sequence.adSequence);
    FieldCodec<AdNetwork>::write(w.member("failOver"), sequence.failOver);
    w.member("skipFirst").boolean(sequence.skipFirst);
}

}  // namespace furrow
