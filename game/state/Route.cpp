/*
 * Keeps the route counter in the preference store; step() reads it and writes back one more, so 2
 * becomes 3.
 */
#include "game/state/Route.h"

#include "engine/store/PreferenceStore.h"
#include "game/state/PrefKeys.h"

namespace furrow {

int Route::current(const PreferenceStore& store) { return store.getInt(keys::NextTarget); }

void Route::reset(PreferenceStore& store) { store.setInt(keys::NextTarget, 0); }

void Route::step(PreferenceStore& store) { store.setInt(keys::NextTarget, current(store) + 1); }

}  // namespace furrow
