// The script's expectations, `expect KIND ...`: each reads its words once and gives back the
// step that checks the game, failing with status 1 and what it got.
#include <map>
#include <string_view>

#include "app/ComponentValue.h"
#include "app/Controls.h"
#include "app/ScriptCommands.h"
#include "engine/ads/AdScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"

namespace furrow {

namespace {

using namespace scriptwords;
using Words = ScriptWords;

// The words of `expect int|float|string KEY OP VALUE`, shaped as KIND wants.
void storedForm(const Words& w) {
    // readExpectation has already matched w[1], so it exists whatever the length of the line.
    const std::string& kind = w[1];
    // The size is tested first, so w[3] and w[4] are read only when they exist. A missing VALUE
    // gets the usage text, not an index past the end.
    if (w.size() != 5 || !isOp(w[3])) refuse("expected: expect " + kind + " KEY OP VALUE");
    // A string takes any VALUE; the two number kinds are checked here because number() gives 0 for
    // a word it can't read, which would pass for a real 0.
    if (kind == "int" && !isInt32(w[4])) refuse("not a 32-bit integer: \"" + w[4] + "\"");
    if (kind == "float" && !isNumber(w[4])) refuse("not a number that fits a float: \"" + w[4] + "\"");
}

// The value wanted is converted once, at reading, and a double holds every 32-bit integer exactly.
// The word itself is kept beside it, so the failure message shows what the script wrote.
ScriptStep storedInt(const Words& w, const ScriptReading&) {
    storedForm(w);
    // The captures are copies, so the step does not depend on the words outliving the reading. The
    // store is asked only when the step runs, after the commands before it.
    return [key = w[2], op = w[3], text = w[4], want = static_cast<int32_t>(number(w[4]))](ScriptContext& s) {
        const int32_t got = s.store.getInt(key);
        if (!compare(got, op, want))
            s.fail("expected int " + key + " " + op + " " + text + ", got " + std::to_string(got), 1);
    };
}

// Equality has a tolerance and ordering has none: with 0.5 stored, `== 0.50005` holds, and so does
// `< 0.50005`.
ScriptStep storedFloat(const Words& w, const ScriptReading&) {
    storedForm(w);
    return [key = w[2], op = w[3], text = w[4], want = static_cast<float>(number(w[4]))](ScriptContext& s) {
        const float got = s.store.getFloat(key);
        if (!compareFloats(got, op, want))
            s.fail("expected float " + key + " " + op + " " + text + ", got " + formatFloat(got), 1);
    };
}

// The ordering operators compare text character by character, not by numeric value: a stored "10"
// is < "9", because '1' sorts before '9'.
ScriptStep storedString(const Words& w, const ScriptReading&) {
    storedForm(w);
    return [key = w[2], op = w[3], want = w[4]](ScriptContext& s) {
        const std::string& got = s.store.getString(key);
        if (!compare(got, op, want))
            s.fail("expected string " + key + " " + op + " \"" + want + "\", got \"" + got + "\"", 1);
    };
}

ScriptStep scene(const Words& w, const ScriptReading&) {
    // Scene names have no useful order, so only the two equality operators are taken, not all that
    // isOp allows.
    if (w.size() != 4 || (w[2] != "==" && w[2] != "!=")) refuse("expected: expect scene ==|!= NAME");
    return [op = w[2], name = w[3]](ScriptContext& s) {
        const std::string& got = s.engine.scenes().current();
        // Fails when the match and the operator disagree. With `!= Menu` while in Menu, the left
        // side is true and the right side false, so it fails; in any other scene both are false
        // and it passes.
        if ((got == name) != (op == "==")) s.fail("expected scene " + op + " " + name + ", got " + got, 1);
    };
}

// `expect control|no-control|log|no-log|notice|no-notice TEXT`
void oneText(const Words& w) {
    // Exactly one word may follow the kind, so a TEXT with spaces has to reach here as a single
    // word.
    if (w.size() != 3) refuse("expected: expect " + w[1] + " TEXT");
}

// The control is looked up in the world as the step runs, once and without waiting, so one that
// appears a frame later does not count.
ScriptStep control(const Words& w, const ScriptReading&) {
    oneText(w);
    return [target = w[2]](ScriptContext& s) {
        if (!findControl(s.engine.world(), target))
            s.fail("expected an active control bound to " + target + ", got none", 1);
    };
}

ScriptStep noControl(const Words& w, const ScriptReading&) {
    oneText(w);
    return [target = w[2]](ScriptContext& s) {
        // The button found is used only to name its object's path, which tells the script's writer
        // where the unwanted control is.
        if (const Button* b = findControl(s.engine.world(), target))
            s.fail("expected no active control bound to " + target + ", got one on " + b->gameObject().path(), 1);
    };
}

ScriptStep log(const Words& w, const ScriptReading&) {
    oneText(w);
    return [line = w[2]](ScriptContext& s) {
        // Checks what the log has seen up to this step; a line logged afterwards can't satisfy it.
        if (!s.engine.log().seen(line)) s.fail("expected log line \"" + line + "\", got none", 1);
    };
}

ScriptStep noLog(const Words& w, const ScriptReading&) {
    oneText(w);
    return [line = w[2]](ScriptContext& s) {
        if (s.engine.log().seen(line)) s.fail("expected no log line \"" + line + "\", got it", 1);
    };
}

// Whether a notice the player sees now holds TEXT.
const Notices::Notice* noticeHolding(const Engine& engine, const std::string& text) {
    // A part of the notice's text is enough, with case counted: "aved" matches "Saved". The first
    // match is returned so that noNotice can quote the whole notice; null means none matched.
    for (const auto& n : engine.notices().shown())
        if (n.text.find(text) != std::string::npos) return &n;
    return nullptr;
}

ScriptStep notice(const Words& w, const ScriptReading&) {
    oneText(w);
    return [want = w[2]](ScriptContext& s) {
        if (noticeHolding(s.engine, want)) return;
        std::string shown;
        // Quotes each notice and puts a comma before all but the first: Saved and Full become
        // "Saved", "Full".
        for (const auto& n : s.engine.notices().shown()) shown += (shown.empty() ? "\"" : ", \"") + n.text + "\"";
        s.fail("expected a notice holding \"" + want + "\", got " + (shown.empty() ? std::string("none") : shown), 1);
    };
}

ScriptStep noNotice(const Words& w, const ScriptReading&) {
    oneText(w);
    return [want = w[2]](ScriptContext& s) {
        if (const auto* n = noticeHolding(s.engine, want))
            s.fail("expected no notice holding \"" + want + "\", got \"" + n->text + "\"", 1);
    };
}

ScriptStep text(const Words& w, const ScriptReading&) {
    // `contains` is allowed here only; compare does not know it and would treat it as >=, so the
    // step handles it before calling compare.
    if (w.size() != 5 || (w[3] != "==" && w[3] != "!=" && w[3] != "contains"))
        refuse("expected: expect text PATH ==|!=|contains TEXT");
    return [path = w[2], op = w[3], want = w[4]](ScriptContext& s) {
        const GameObject* object = s.engine.world().findPath(path);
        // A path with no object and an object with no UiText both leave label null and get the
        // same message.
        const UiText* label = object ? object->getComponent<UiText>() : nullptr;
        // fail never returns, so label is not null from here on.
        if (!label) s.fail("expected a text label at " + path + ", got none", 1);
        const bool holds = op == "contains" ? label->text.find(want) != std::string::npos
                                            : compare(label->text, op, want);
        if (!holds) s.fail("expected text " + path + " " + op + " \"" + want + "\", got \"" + label->text + "\"", 1);
    };
}

ScriptStep timescale(const Words& w, const ScriptReading&) {
    if (w.size() != 4 || !isOp(w[2]) || !isNumber(w[3])) refuse("expected: expect timescale OP VALUE");
    // There is no KEY, so the operator and value sit one word earlier than in the stored kinds.
    return [op = w[2], text = w[3], want = static_cast<float>(number(w[3]))](ScriptContext& s) {
        const float got = s.engine.time().timeScale;
        if (!compareFloats(got, op, want))
            s.fail("expected timescale " + op + " " + text + ", got " + formatFloat(got), 1);
    };
}

// Whether the player sees the banner, an interstitial or a video now.
bool adShown(const Engine& engine, const std::string& what) {
    const AdScreen& screen = engine.get<AdScreen>();
    if (what == "banner") return screen.bannerShowing();
    // The banner has its own flag, while the other two kinds share one current screen. Any word
    // but "video" is taken as an interstitial, which holds because ad() lets only three words
    // through.
    return screen.showing() == (what == "video" ? AdScreen::Kind::Video : AdScreen::Kind::Interstitial);
}

ScriptStep ad(const Words& w, const ScriptReading&) {
    // False for a line of the wrong length, so the test of w[3] below is reached only with four
    // words.
    const bool what = w.size() == 4 && (w[2] == "banner" || w[2] == "interstitial" || w[2] == "video");
    if (!what || (w[3] != "shown" && w[3] != "hidden"))
        refuse("expected: expect ad banner|interstitial|video shown|hidden");
    // The captured what is the ad's word, not the bool of the same name above.
    return [what = w[2], want = w[3]](ScriptContext& s) {
        const std::string got = adShown(s.engine, what) ? "shown" : "hidden";
        if (got != want) s.fail("expected ad " + what + " " + want + ", got " + got, 1);
    };
}

// `expect value TYPE.FIELD[@OBJECT] OP NUMBER`: a field that holds a number, compared as a float.
ScriptStep value(const Words& w, const ScriptReading& reading) {
    if (w.size() != 5 || !isOp(w[3])) refuse("expected: expect value TYPE.FIELD[@OBJECT] OP NUMBER");
    if (!isNumber(w[4])) refuse("not a number that fits a float: \"" + w[4] + "\"");
    // The TYPE.FIELD word is resolved against the registry once, at reading; the object's field is
    // read afresh each time the step runs.
    return [value = ComponentValue(w[2], reading.registry), word = w[2], op = w[3], text = w[4],
            want = static_cast<float>(number(w[4]))](ScriptContext& s) {
        const FieldValue got = value.read(s.engine.world());
        // Whether the field is a number is known only once it is read. This is thrown as a script
        // error, which the runner reports with status 2, where a number that fails the comparison
        // gives status 1.
        if (!got.is_number()) throw BadScriptLine(value.name() + " is not a number: it is " + got.dump());
        if (!compareFloats(got.get<float>(), op, want))
            s.fail("expected value " + word + " " + op + " " + text + ", got " + got.dump(), 1);
    };
}

using Reader = ScriptStep (*)(const Words&, const ScriptReading&);

// Maps the word after `expect` to its reader. A new kind needs an entry here and its name in the
// usage text of readExpectation, which is written out by hand.
const std::map<std::string, Reader, std::less<>> kExpectations = {
    {"int", storedInt},   {"float", storedFloat},    {"string", storedString}, {"scene", scene},
    {"control", control}, {"no-control", noControl}, {"text", text},           {"timescale", timescale},
    {"log", log},         {"no-log", noLog},         {"notice", notice},       {"no-notice", noNotice},
    {"ad", ad},           {"value", value},
};

}  // namespace

ScriptStep readExpectation(const ScriptWords& words, const ScriptReading& reading) {
    // A bare `expect` has no words[1], so it is sent to end() and refused like an unknown kind.
    const auto kind = words.size() > 1 ? kExpectations.find(words[1]) : kExpectations.end();
    if (kind == kExpectations.end())
        refuse(
            "expected: expect "
            "int|float|string|scene|control|no-control|text|timescale|log|no-log|notice|no-notice|ad|value ...");
    // refuse throws, so kind points at an entry here.
    return kind->second(words, reading);
}

}  // namespace furrow
