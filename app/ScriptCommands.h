#pragma once
#include "app/ScriptContext.h"
#include "app/ScriptWords.h"

namespace furrow {

// Reads a command's words, once, into the step that runs it; throws BadScriptLine saying what
// is wrong with them. A headless run refuses a screenshot here, before anything runs.
ScriptStep readScriptCommand(const ScriptWords& words, bool headless);

// `expect ...`: reads the words after "expect" the same way.
ScriptStep readExpectation(const ScriptWords& words);

}  // namespace furrow
