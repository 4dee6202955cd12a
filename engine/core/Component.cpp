/*
 * Passes a component's requests on to its object's world and engine. The transform, engine and
 * sequence methods dereference gameObject_ and so need an attached component, while setEnabled and
 * isActiveAndEnabled also work without one.
 */
#include "engine/core/Component.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace furrow {

Transform& Component::transform() const { return gameObject_->transform(); }

Engine& Component::engine() const { return gameObject_->world().engine(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_ && gameObject_->activeInHierarchy(); }

std::string_view Component::typeName() const { return type_ ? std::string_view(type_->name()) : std::string_view{}; }

void Component::setEnabled(bool enabled) {
    // Setting the same value again returns here, so the world hears of real changes only.
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is already updated, so the world sees the new state; an unattached component just
    // keeps it.
    if (gameObject_) gameObject_->world().notifyEnabledChange(*this);
}

void Component::startSequence(std::string_view name, float wait, std::function<void()> step) {
    // Passes -1 in the place where the repeating variants give their interval.
    engine().sequences().start(*this, name, wait, -1.0f, std::move(step));
}

void Component::startRepeating(std::string_view name, float delay, float interval, std::function<void()> step) {
    engine().sequences().start(*this, name, delay, interval, std::move(step));
}

void Component::startRepeatingUnscaled(std::string_view name, float delay, float interval, std::function<void()> step) {
    engine().sequences().start(*this, name, delay, interval, std::move(step), Sequencer::Timing::Unscaled);
}

void Component::stopSequence(std::string_view name) { engine().sequences().stop(*this, name); }

bool Component::sequenceRunning(std::string_view name) const { return engine().sequences().running(*this, name); }

}  // namespace furrow
