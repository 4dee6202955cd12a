#pragma once
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/store/PreferenceStore.h"

namespace furrow {

// The preference store, as a game component reaches it.
inline PreferenceStore& prefs(const Component& component) { return component.engine().get<PreferenceStore>(); }

}  // namespace furrow
