/*
 * Resolves Java classes, methods and fields by name and runs the functions registered for them.
 * Static calls go through a class handle, instance calls through the object's own method table; a
 * failed lookup throws JavaError. Posted runnables wait in a queue until runUiThread drains it.
 */
#include "engine/android/JavaBridge.h"

#include "engine/android/JavaError.h"

namespace furrow {

void JavaBridge::define(const std::string& className, ClassDefinition definition) {
    // Defining a name again replaces its whole definition; statics and fields are not merged.
    classes_[className] = std::move(definition);
}

const JavaBridge::ClassDefinition& JavaBridge::definition(const std::string& className) const {
    auto it = classes_.find(className);
    if (it == classes_.end()) throw JavaError("java.lang.ClassNotFoundException: " + className);
    return it->second;
}

JavaClass JavaBridge::openClass(const std::string& className) {
    // Looked up just for its throw, so an unknown class never yields a counted handle.
    definition(className);
    return JavaClass(*this, className);
}

JavaValue JavaBridge::callStatic(const JavaClass& cls, const std::string& method, const JavaArgs& args) {
    if (!cls.open()) throw JavaError("a static call of " + method + " on a released class handle");
    // The handle carries a name, not the definition, so the class is looked up afresh on each
    // call.
    const ClassDefinition& d = definition(cls.name());
    auto it = d.statics.find(method);
    if (it == d.statics.end()) throw JavaError("java.lang.NoSuchMethodError: " + cls.name() + "." + method);
    return it->second(args);
}

JavaValue JavaBridge::getStatic(const JavaClass& cls, const std::string& field) {
    if (!cls.open()) throw JavaError("a read of " + field + " on a released class handle");
    const ClassDefinition& d = definition(cls.name());
    auto it = d.fields.find(field);
    if (it == d.fields.end()) throw JavaError("java.lang.NoSuchFieldError: " + cls.name() + "." + field);
    return it->second;
}

JavaValue JavaBridge::call(const JavaObjectRef& object, const std::string& method, const JavaArgs& args) {
    if (!object) throw JavaError("java.lang.NullPointerException: " + method + " called on null");
    const JavaObject::Method* m = object->method(method);
    if (!m) throw JavaError("java.lang.NoSuchMethodError: " + object->className() + "." + method);
    return (*m)(args);
}

JavaValue JavaBridge::callStatic(const JavaObjectRef& object, const std::string& method, const JavaArgs& args) {
    if (!object) throw JavaError("java.lang.NullPointerException: " + method + " called on null");
    // This temporary handle counts as open while the method runs and is released on return or on a
    // throw.
    const JavaClass cls = openClass(object->className());
    return callStatic(cls, method, args);
}

void JavaBridge::runUiThread() {
    // Only what is queued now: a runnable that posts another leaves it for the next turn.
    std::deque<JavaRunnable> now;
    // Swapping leaves uiQueue_ free to grow while the loop runs, as pushing onto a deque
    // invalidates its iterators. If A and B are queued and A posts C, A and B run now and C stays
    // pending.
    now.swap(uiQueue_);
    for (JavaRunnable& r : now) r();
}

}  // namespace furrow
