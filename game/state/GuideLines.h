#pragma once

namespace furrow {

class Preferences;

// The "Guide lines" setting: whether the field shows the guide to the next pass. On until the
// player turns it off; kept in the store.
struct GuideLines {
    static bool shown(const Preferences& store);
    static void show(Preferences& store, bool on);
};

}  // namespace furrow
