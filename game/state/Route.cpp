/*
 * Holds no counter of its own: each call goes to the store, so separate callers share one
 * position.
 */
#include "game/state/Route.h"

#include "engine/store/Preferences.h"
#include "game/state/PrefKeys.h"

namespace furrow {

int Route::current(const Preferences& store) { return store.getInt(keys::NextTarget); }

void Route::reset(Preferences& store) { store.setInt(keys::NextTarget, 0); }

// Sets no upper bound; past the last target, FollowTarget::Nexttarget returns null.
void Route::step(Preferences& store) { store.setInt(keys::NextTarget, current(store) + 1); }

}  // namespace furrow
