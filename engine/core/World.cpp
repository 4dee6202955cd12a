/*
 * Owns the scene's objects and drives the lifecycle of their components. An object is made live at
 * once, or staged and committed later with its whole tree; its components are then awoken, enabled
 * and started in that order, as the object's activity and their own enabled flag allow.
 * Destruction comes in two parts: destroy marks a subtree and queues it, and flushDestroyed calls
 * the closing hooks, purges the lists and frees the memory. Lookups by name, path or tag start
 * from the roots, so staged roots stay hidden.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace furrow {

World::World(Engine& engine) : engine_(engine) {}

World::~World() {
    // A persistent root would outlive destroyScene, so the flag goes first.
    for (GameObject* r : roots_) r->persistent_ = false;
    destroyScene();
}

GameObject& World::createObject(std::string name, Transform* parent) {
    ++structure_;
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    o.live_ = true;
    if (parent) {
        o.transform_.attach(parent, -1);
    } else {
        roots_.push_back(&o);
    }
    o.refreshActiveInHierarchy();
    return o;
}

// The object is not made live, and one without a parent is not listed in roots_: findPath cannot
// reach it until commitStaged is given that root.
GameObject& World::createStaged(std::string name, GameObject* parent) {
    ++structure_;
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& o = *objects_.back();
    if (parent) o.transform_.attach(&parent->transform_, -1);
    return o;
}

void World::goLive(GameObject& object) {
    object.live_ = true;
    for (Transform* c : object.transform_.children()) goLive(c->gameObject());
}

void World::commitStaged(const std::vector<GameObject*>& roots) {
    ++structure_;
    for (GameObject* r : roots) {
        roots_.push_back(r);
        goLive(*r);
    }
    // A second loop, so that every root is listed and live before anything the first activation
    // sets off looks for it.
    for (GameObject* r : roots) r->refreshActiveInHierarchy();
}

void World::discardStaged(const std::vector<GameObject*>& roots) {
    for (GameObject* r : roots) destroy(*r);
    flushDestroyed();
}

static void markSubtree(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (Transform* c : o.transform().children()) markSubtree(c->gameObject(), out);
}

void World::destroy(GameObject& object) {
    if (object.destroyPending_) return;
    std::vector<GameObject*> subtree;
    markSubtree(object, subtree);
    // Marked at once though freed later, so that find, the tag lookups and a repeated destroy
    // already pass over the subtree.
    for (GameObject* o : subtree) o->destroyPending_ = true;
    pendingDestroy_.push_back(&object);
}

// Children go before their parent. onDisable answers an earlier onEnable, and onDestroy an earlier
// awake, so a component whose object was never active gets neither.
void World::teardown(GameObject& object) {
    for (Transform* c : object.transform_.children()) teardown(c->gameObject());
    for (auto& c : object.components_) {
        if (c->enableNotified_) {
            c->enableNotified_ = false;
            c->onDisable();
        }
        if (c->awoken_) c->onDestroy();
        engine_.sequences().stopAll(*c);
        c->dying_ = true;
    }
}

void World::flushDestroyed() {
    while (!pendingDestroy_.empty()) {
        ++structure_;
        std::vector<GameObject*> batch;
        batch.swap(pendingDestroy_);
        for (GameObject* o : batch) teardown(*o);
        // The links are cut only after the whole batch is torn down, so the closing hooks still
        // see the hierarchy.
        for (GameObject* o : batch) {
            o->transform_.detach();
            o->live_ = false;
        }
        // These lists hold plain pointers and the tests read what they point to, so the purge must
        // come before objects_ frees the memory.
        std::erase_if(moved_, [](Transform* t) { return t->gameObject().destroyPending(); });
        auto dying = [](Component* c) { return c->dying_; };
        std::erase_if(components_, dying);
        for (HookList* list : {&updates_, &fixedUpdates_, &lateUpdates_, &guis_}) list->dropDying();
        std::erase_if(unstarted_, dying);
        std::erase_if(roots_, [](GameObject* o) { return o->destroyPending_; });
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->destroyPending_; });
    }
}

void World::destroyScene() {
    const std::vector<GameObject*> roots = roots_;
    // Only a root's flag counts: a persistent child goes with its root.
    for (GameObject* r : roots)
        if (!r->persistent_) destroy(*r);
    flushDestroyed();
}

// Searches depth first, an object before its children; an inactive object hides its whole subtree.
static GameObject* findActive(GameObject& o, std::string_view name) {
    if (!o.activeInHierarchy() || o.destroyPending()) return nullptr;
    if (o.name() == name) return &o;
    for (Transform* c : o.transform().children())
        if (GameObject* f = findActive(c->gameObject(), name)) return f;
    return nullptr;
}

GameObject* World::find(std::string_view name) const {
    // "Cab" is searched for at every level, while "/Cab" can only name a root.
    if (name.find('/') != std::string_view::npos) {
        GameObject* o = findPath(name);
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    for (GameObject* r : roots_)
        if (GameObject* f = findActive(*r, name)) return f;
    return nullptr;
}

GameObject* World::findPath(std::string_view path) const {
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (GameObject* r : roots_) {
        if (r->name() != head || r->destroyPending()) continue;
        if (slash == std::string_view::npos) return r;
        // Roots may share a name: when the first "Farm" has no "Barn", "Farm/Barn" is tried under
        // the next one.
        if (Transform* t = r->transform().find(path.substr(slash + 1))) return &t->gameObject();
    }
    return nullptr;
}

static void collectTagged(GameObject& o, std::string_view tag, std::vector<GameObject*>& out, bool firstOnly) {
    if (!o.activeInHierarchy() || o.destroyPending() || (firstOnly && !out.empty())) return;
    if (o.tag() == tag) out.push_back(&o);
    for (Transform* c : o.transform().children()) collectTagged(c->gameObject(), tag, out, firstOnly);
}

GameObject* World::findWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* r : roots_) collectTagged(*r, tag, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* r : roots_) collectTagged(*r, tag, out, false);
    return out;
}

bool World::isRunning(const Component& c) { return HookList::running(c); }

bool World::activeAndEnabled(const Component& c) { return c.enabled_ && c.gameObject_->activeInHierarchy_; }

void World::registerComponent(Component& c) {
    ++structure_;
    if (!c.type_) c.type_ = engine_.registry().typeOf(c);
    c.order_ = made_++;
    components_.push_back(&c);
    unstarted_.push_back(&c);
    startsDue_ = true;
    // On an active object, awake and onEnable run inside this call. activationChanged goes over
    // all of the object's components, and awoken_ and enableNotified_ keep the older ones from
    // being called again.
    if (c.gameObject_->activeInHierarchy_) activationChanged(*c.gameObject_, true);
}

void World::activationChanged(GameObject& object, bool active) {
    ++structure_;
    // Index loop: awake may add components to the same object.
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (active) {
            if (!c.awoken_) {
                c.awoken_ = true;
                c.awake();
            }
            // Awake may have disabled the component or deactivated the object, so both are tested
            // here. The flag is set before onEnable, so a nested change does not enable it twice.
            if (c.enabled_ && !c.enableNotified_ && object.activeInHierarchy_) {
                c.enableNotified_ = true;
                startsDue_ |= !c.started_;
                c.onEnable();
            }
            if (isRunning(c)) listRunning(c);
        } else {
            if (c.enableNotified_) {
                c.enableNotified_ = false;
                c.onDisable();
            }
            // Deactivating the object ends its sequences; disabling a component alone, in
            // notifyEnabledChange, does not stop them.
            engine_.sequences().stopAll(c);
        }
    }
}

void World::notifyEnabledChange(Component& c) {
    ++structure_;
    // On an inactive object the change has to wait: activationChanged reads enabled_ when the
    // object becomes active.
    if (!c.gameObject_->activeInHierarchy_) return;
    if (c.enabled_ && !c.enableNotified_) {
        if (!c.awoken_) {
            c.awoken_ = true;
            c.awake();
        }
        c.enableNotified_ = true;
        startsDue_ |= !c.started_;
        c.onEnable();
        if (isRunning(c)) listRunning(c);
    } else if (!c.enabled_ && c.enableNotified_) {
        c.enableNotified_ = false;
        c.onDisable();
    }
}

static void notifyParentChanged(GameObject& o) {
    for (size_t i = 0; i < o.components().size(); ++i) o.components()[i]->onTransformParentChanged();
    for (Transform* c : o.transform().children()) notifyParentChanged(c->gameObject());
}

void World::reparent(GameObject& object, GameObject* newParent) {
    ++structure_;
    if (!object.transform_.parent()) std::erase(roots_, &object);
    object.transform_.detach();
    if (newParent) {
        object.transform_.attach(&newParent->transform_, -1);
    } else if (object.live_) {
        // A staged object is left out here, because commitStaged lists the roots it is given and
        // would list this one twice.
        roots_.push_back(&object);
    }
    object.refreshActiveInHierarchy();
    if (object.live_) notifyParentChanged(object);
}

void World::runStarts() {
    // Only a component that became active and enabled since the last pass can start now.
    if (!startsDue_) return;
    // Cleared before the loop, so that a component enabled during a start can ask for another
    // pass.
    startsDue_ = false;
    // Index loop: a start may add components, which then start in the same pass.
    bool any = false;
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* c = unstarted_[i];
        if (c->started_ || c->dying_ || !activeAndEnabled(*c)) continue;
        c->started_ = true;
        any = true;
        c->start();
        if (isRunning(*c)) listRunning(*c);
    }
    // Erased after the loop to keep the indices valid; inactive or disabled components stay for a
    // later pass.
    if (any) std::erase_if(unstarted_, [](Component* c) { return c->started_; });
}

std::vector<Transform*> World::takeMoved() {
    std::vector<Transform*> moved;
    moved.swap(moved_);
    for (Transform* t : moved) {
        t->listed_ = false;
        // Needed for the next listing: markStale stops at a transform that is already stale, so
        // one left unread would not be reported again.
        t->refresh();
    }
    return moved;
}

// The run methods below go by these lists, so a component must be offered here once it is running,
// after its enable and again after its start.
void World::listRunning(Component& c) {
    for (HookList* list : {&updates_, &fixedUpdates_, &lateUpdates_, &guis_}) list->add(c);
}

void World::runFixedUpdates() {
    fixedUpdates_.run([](Component& c) { c.fixedUpdate(); });
}

void World::runUpdates() {
    updates_.run([](Component& c) { c.update(); });
}

void World::runLateUpdates() {
    lateUpdates_.run([](Component& c) { c.lateUpdate(); });
}

void World::runGui(Gui& gui) {
    guis_.run([&gui](Component& c) { c.onGUI(gui); });
}

}  // namespace furrow
