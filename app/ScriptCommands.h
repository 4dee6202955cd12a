#pragma once
#include "app/ScriptContext.h"
#include "app/ScriptWords.h"

namespace furrow {

class ComponentRegistry;

// What reading a script needs to know of the run.
struct ScriptReading {
    // A headless run refuses a screenshot as the script is read, before anything runs.
    bool headless;
    // The component types, whose fields `print value` and `expect value` name.
    const ComponentRegistry& registry;
};

// Reads a command's words, once, into the step that runs it; throws BadScriptLine saying what
// is wrong with them. A step throws BadScriptLine too when what it names is not there as it
// runs (a script error, as a wrong word is).
ScriptStep readScriptCommand(const ScriptWords& words, const ScriptReading& reading);

// `expect ...`: reads the words of an expectation the same way.
ScriptStep readExpectation(const ScriptWords& words, const ScriptReading& reading);

}  // namespace furrow
