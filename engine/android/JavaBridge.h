#pragma once
#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/android/JavaClass.h"
#include "engine/android/JavaObject.h"
#include "engine/android/JavaValue.h"

namespace furrow {

// A stand-in for the platform's Java bridge: classes registered by name, with static methods
// and static fields, and instance methods on their objects, all resolved by name at the call.
// Runnables posted to the "UI thread" run later on the game thread, at the start of the next
// frame, in the order posted. Unknown names throw JavaError, as the real bridge would.
class JavaBridge {
public:
    struct ClassDefinition {
        std::map<std::string, std::function<JavaValue(const JavaArgs&)>> statics;
        std::map<std::string, JavaValue> fields;
    };

    void define(const std::string& className, ClassDefinition definition);

    // Throws JavaError when the class is unknown.
    JavaClass openClass(const std::string& className);
    JavaValue callStatic(const JavaClass& cls, const std::string& method, const JavaArgs& args = {});
    JavaValue getStatic(const JavaClass& cls, const std::string& field);
    JavaValue call(const JavaObjectRef& object, const std::string& method, const JavaArgs& args = {});
    // A static method of the object's class, reached through the object.
    JavaValue callStatic(const JavaObjectRef& object, const std::string& method, const JavaArgs& args = {});

    void postToUiThread(JavaRunnable runnable) { uiQueue_.push_back(std::move(runnable)); }
    size_t pendingOnUiThread() const { return uiQueue_.size(); }
    int openHandles() const { return openHandles_; }

private:
    friend class JavaClass;
    friend class JavaUiThread;
    // Runs what was posted before this call (what those post runs next time).
    void runUiThread();
    const ClassDefinition& definition(const std::string& className) const;
    std::map<std::string, ClassDefinition> classes_;
    std::deque<JavaRunnable> uiQueue_;
    int openHandles_ = 0;
};

}  // namespace furrow
