#include "app/ScriptRunner.h"

#include "app/Controls.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/ads/AdScreen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneLoader.h"
#include "engine/core/ScreenCapture.h"
#include "engine/input/Input.h"
#include "engine/store/FloatText.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"

namespace furrow {

namespace {

using Words = std::vector<std::string>;
constexpr double kTimeTolerance = 1e-6;
constexpr double kDefaultSceneWait = 60.0;
constexpr float kFloatTolerance = 1e-4f;

bool parseInt(const std::string& s, long long& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// Every number a script gives ends up a 32-bit float (a stored value, an axis, a position, a
// time), so one that does not fit a float is refused rather than turned into an infinity.
bool parseFloat(const std::string& s, double& out) {
    const std::optional<double> read = FloatText::read(s);
    if (!read || std::fabs(*read) > std::numeric_limits<float>::max()) return false;
    out = *read;
    return true;
}

bool isInt32(const std::string& s) {
    long long v = 0;
    return parseInt(s, v) && v >= INT32_MIN && v <= INT32_MAX;
}

bool isNumber(const std::string& s) {
    double v = 0;
    return parseFloat(s, v);
}

double number(const std::string& s) {
    double v = 0;
    parseFloat(s, v);
    return v;
}

bool isOp(const std::string& op) {
    return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=";
}

template <class T>
bool compare(const T& a, const std::string& op, const T& b) {
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    return a >= b;
}

bool compareFloat(float a, const std::string& op, float b) {
    const bool near = std::fabs(a - b) <= kFloatTolerance;
    if (op == "==") return near;
    if (op == "!=") return !near;
    return compare(a, op, b);
}

// Checks that the words after the command name match: counts and the shape of each.
std::string arity(const Words& w, size_t low, size_t high, const char* form) {
    const size_t n = w.size() - 1;
    if (n < low || n > high) return std::string("expected: ") + form;
    return {};
}

glm::vec2 point(const std::string& x, const std::string& y) {
    return {static_cast<float>(number(x)), static_cast<float>(number(y))};
}

}  // namespace

ScriptRunner::ScriptRunner(Script script, Engine& engine, PreferenceStore& store, Input& input, std::ostream& out,
                           bool headless)
    : script_(std::move(script)), engine_(engine), store_(store), input_(input), out_(out), headless_(headless),
      autopilot_(engine, input) {
    defineCommands();
    checkAll();
}

void ScriptRunner::fail(const ScriptCommand& c, const std::string& message, int status) const {
    throw ScriptFailure(c.line, message, status);
}

void ScriptRunner::checkAll() const {
    for (const ScriptCommand& c : script_.commands()) {
        auto it = handlers_.find(c.words[0]);
        if (it == handlers_.end()) fail(c, "unknown command \"" + c.words[0] + "\"", 2);
        const std::string problem = it->second.check(c.words);
        if (!problem.empty()) fail(c, problem, 2);
    }
}

bool ScriptRunner::wantsFrame() {
    if (!nextWait()) return false;
    autopilot_.drive();
    loadsBefore_ = engine_.scenes().loadCount();
    return true;
}

// The scene is loaded and has run a frame: its components have started and its controls are
// laid out, so the next command reaches them.
bool ScriptRunner::sceneReached() const { return engine_.scenes().current() == sceneWanted_ && framesInScene_ > 0; }

void ScriptRunner::gameEnded() {
    static constexpr const char* kQuit = "the game quit before this command";
    if (wait_ == Wait::Scene && !sceneReached()) fail(*waiting_, kQuit, 1);
    if (next_ < script_.commands().size()) fail(script_.commands()[next_], kQuit, 1);
}

bool ScriptRunner::nextWait() {
    for (;;) {
        switch (wait_) {
            case Wait::Frames:
                if (framesLeft_ > 0) return true;
                break;
            case Wait::Seconds:
                if (engine_.time().unscaledTime + kTimeTolerance < until_) return true;
                break;
            case Wait::Scene:
                if (sceneReached()) break;
                if (engine_.time().unscaledTime + kTimeTolerance >= until_)
                    fail(*waiting_, "expected scene " + sceneWanted_ + " within " + sceneLimit_ +
                                        " s, got " + engine_.scenes().current(), 1);
                return true;
            case Wait::None: break;
        }
        wait_ = Wait::None;
        if (next_ >= script_.commands().size()) return false;
        run(script_.commands()[next_++]);
    }
}

void ScriptRunner::frameDone() {
    framesInScene_ = engine_.scenes().loadCount() == loadsBefore_ ? framesInScene_ + 1 : 0;
    if (wait_ == Wait::Frames) --framesLeft_;
}

void ScriptRunner::run(const ScriptCommand& c) { handlers_.at(c.words[0]).run(c); }

void ScriptRunner::defineCommands() {
    handlers_["scene"] = {[](const Words& w) { return arity(w, 1, 1, "scene NAME"); },
                          [this](const ScriptCommand& c) {
                              if (!engine_.scenes().loader().hasScene(c.words[1]))
                                  fail(c, "no scene named \"" + c.words[1] + "\"", 2);
                              engine_.scenes().load(c.words[1]);
                          }};
    handlers_["frames"] = {[](const Words& w) {
                               long long n = 0;
                               if (w.size() != 2 || !parseInt(w[1], n) || n < 0) return std::string("expected: frames N (N >= 0)");
                               return std::string();
                           },
                           [this](const ScriptCommand& c) {
                               long long n = 0;
                               parseInt(c.words[1], n);
                               wait_ = Wait::Frames;
                               framesLeft_ = n;
                           }};
    handlers_["seconds"] = {[](const Words& w) {
                                if (w.size() != 2 || !isNumber(w[1]) || number(w[1]) < 0) return std::string("expected: seconds S (S >= 0)");
                                return std::string();
                            },
                            [this](const ScriptCommand& c) {
                                wait_ = Wait::Seconds;
                                until_ = engine_.time().unscaledTime + number(c.words[1]);
                            }};
    handlers_["until-scene"] = {[](const Words& w) {
                                    if (w.size() < 2 || w.size() > 3 || (w.size() == 3 && (!isNumber(w[2]) || number(w[2]) < 0)))
                                        return std::string("expected: until-scene NAME [SECONDS]");
                                    return std::string();
                                },
                                [this](const ScriptCommand& c) {
                                    wait_ = Wait::Scene;
                                    waiting_ = &c;
                                    sceneWanted_ = c.words[1];
                                    const double limit = c.words.size() == 3 ? number(c.words[2]) : kDefaultSceneWait;
                                    until_ = engine_.time().unscaledTime + limit;
                                    sceneLimit_ = c.words.size() == 3 ? c.words[2] : "60";
                                }};
    handlers_["press"] = {[](const Words& w) { return arity(w, 1, 1, "press HANDLER[@OBJECT]"); },
                          [this](const ScriptCommand& c) {
                              const Press press = pressControl(engine_.world(), c.words[1]);
                              if (press == Press::NoControl)
                                  fail(c, "expected an active control bound to " + c.words[1] + ", got none", 1);
                              if (press == Press::RanNothing)
                                  fail(c, "expected " + c.words[1] + " to run, got a control whose binding runs nothing", 1);
                          }};
    handlers_["key"] = {[](const Words& w) {
                            if (w.size() != 3 || (w[1] != "down" && w[1] != "up")) return std::string("expected: key down|up NAME");
                            if (!Input::isKnownKey(w[2])) return "unknown key \"" + w[2] + "\"";
                            return std::string();
                        },
                        [this](const ScriptCommand& c) {
                            if (c.words[1] == "down") {
                                input_.pressKey(c.words[2]);
                            } else {
                                input_.releaseKey(c.words[2]);
                            }
                        }};
    handlers_["axis"] = {[](const Words& w) {
                             if (w.size() != 3 || !isNumber(w[2])) return std::string("expected: axis NAME VALUE");
                             if (!Input::isKnownAxis(w[1])) return "unknown axis \"" + w[1] + "\"";
                             return std::string();
                         },
                         [this](const ScriptCommand& c) { input_.holdAxis(c.words[1], static_cast<float>(number(c.words[2]))); }};
    // A game controller, as SDL reports one: its buttons, its left stick's x, its triggers.
    handlers_["pad"] = {[](const Words& w) {
                            constexpr const char* form = "expected: pad down|up BUTTON, pad stick X, or pad trigger left|right VALUE";
                            if (w.size() == 3 && (w[1] == "down" || w[1] == "up"))
                                return Input::isKnownPadButton(w[2]) ? std::string() : "unknown gamepad button \"" + w[2] + "\"";
                            if (w.size() == 3 && w[1] == "stick" && isNumber(w[2]) && std::fabs(number(w[2])) <= 1.0) return std::string();
                            if (w.size() == 4 && w[1] == "trigger" && (w[2] == "left" || w[2] == "right") && isNumber(w[3]) &&
                                number(w[3]) >= 0.0 && number(w[3]) <= 1.0)
                                return std::string();
                            return std::string(form);
                        },
                        [this](const ScriptCommand& c) {
                            const std::string& what = c.words[1];
                            if (what == "down") {
                                input_.pressPadButton(c.words[2]);
                            } else if (what == "up") {
                                input_.releasePadButton(c.words[2]);
                            } else if (what == "stick") {
                                input_.padStick(static_cast<float>(number(c.words[2])));
                            } else {
                                input_.padTrigger(c.words[2] == "right", static_cast<float>(number(c.words[3])));
                            }
                        }};
    handlers_["tilt"] = {[](const Words& w) {
                             if (w.size() != 2 || !isNumber(w[1])) return std::string("expected: tilt X");
                             return std::string();
                         },
                         [this](const ScriptCommand& c) {
                             glm::vec3 a = input_.acceleration();
                             a.x = static_cast<float>(number(c.words[1]));
                             input_.setAcceleration(a);
                         }};
    handlers_["touch"] = {[](const Words& w) {
                              const bool phase = w.size() == 5 && (w[1] == "begin" || w[1] == "move" || w[1] == "end" || w[1] == "cancel");
                              if (!phase || !isInt32(w[2]) || !isNumber(w[3]) || !isNumber(w[4]))
                                  return std::string("expected: touch begin|move|end|cancel ID X Y");
                              return std::string();
                          },
                          [this](const ScriptCommand& c) {
                              const std::string& p = c.words[1];
                              const TouchPhase phase = p == "begin"  ? TouchPhase::Began
                                                       : p == "move" ? TouchPhase::Moved
                                                       : p == "end"  ? TouchPhase::Ended
                                                                     : TouchPhase::Canceled;
                              input_.touch(phase, static_cast<int>(number(c.words[2])), point(c.words[3], c.words[4]));
                          }};
    handlers_["mouse"] = {[](const Words& w) {
                              if (w.size() == 4 && w[1] == "move" && isNumber(w[2]) && isNumber(w[3])) return std::string();
                              if (w.size() == 5 && (w[1] == "down" || w[1] == "up") && (w[2] == "0" || w[2] == "1") &&
                                  isNumber(w[3]) && isNumber(w[4]))
                                  return std::string();
                              return std::string("expected: mouse down|up BUTTON X Y, or mouse move X Y");
                          },
                          [this](const ScriptCommand& c) {
                              if (c.words[1] == "move") {
                                  input_.moveMouse(point(c.words[2], c.words[3]));
                              } else if (c.words[1] == "down") {
                                  input_.pressMouse(c.words[2] == "1", point(c.words[3], c.words[4]));
                              } else {
                                  input_.releaseMouse(c.words[2] == "1", point(c.words[3], c.words[4]));
                              }
                          }};
    handlers_["screen"] = {[](const Words& w) {
                               long long x = 0, y = 0;
                               if (w.size() != 3 || !parseInt(w[1], x) || !parseInt(w[2], y) || x < 1 || y < 1 || x > 16384 || y > 16384)
                                   return std::string("expected: screen W H (whole pixels)");
                               return std::string();
                           },
                           [this](const ScriptCommand& c) {
                               engine_.screen().width = static_cast<int>(number(c.words[1]));
                               engine_.screen().height = static_cast<int>(number(c.words[2]));
                           }};
    handlers_["set"] = {[](const Words& w) {
                            if (w.size() != 4 || (w[1] != "int" && w[1] != "float" && w[1] != "string"))
                                return std::string("expected: set int|float|string KEY VALUE");
                            if (w[1] == "int" && !isInt32(w[3])) return "not a 32-bit integer: \"" + w[3] + "\"";
                            if (w[1] == "float" && !isNumber(w[3])) return "not a number that fits a float: \"" + w[3] + "\"";
                            return std::string();
                        },
                        [this](const ScriptCommand& c) {
                            const std::string& key = c.words[2];
                            if (c.words[1] == "int") {
                                store_.setInt(key, static_cast<int32_t>(number(c.words[3])));
                            } else if (c.words[1] == "float") {
                                store_.setFloat(key, static_cast<float>(number(c.words[3])));
                            } else {
                                store_.setString(key, c.words[3]);
                            }
                        }};
    handlers_["expect"] = {[](const Words& w) {
                               const std::string kind = w.size() > 1 ? w[1] : "";
                               if (kind == "int" || kind == "float" || kind == "string") {
                                   if (w.size() != 5 || !isOp(w[3])) return "expected: expect " + kind + " KEY OP VALUE";
                                   if (kind == "int" && !isInt32(w[4])) return "not a 32-bit integer: \"" + w[4] + "\"";
                                   if (kind == "float" && !isNumber(w[4])) return "not a number that fits a float: \"" + w[4] + "\"";
                                   return std::string();
                               }
                               if (kind == "scene") {
                                   if (w.size() != 4 || (w[2] != "==" && w[2] != "!=")) return std::string("expected: expect scene ==|!= NAME");
                                   return std::string();
                               }
                               if (kind == "control" || kind == "no-control" || kind == "log" || kind == "no-log")
                                   return w.size() == 3 ? std::string() : "expected: expect " + kind + " TEXT";
                               if (kind == "text") {
                                   if (w.size() != 5 || (w[3] != "==" && w[3] != "!=" && w[3] != "contains"))
                                       return std::string("expected: expect text PATH ==|!=|contains TEXT");
                                   return std::string();
                               }
                               if (kind == "timescale") {
                                   if (w.size() != 4 || !isOp(w[2]) || !isNumber(w[3])) return std::string("expected: expect timescale OP VALUE");
                                   return std::string();
                               }
                               if (kind == "ad") {
                                   const bool what = w.size() == 4 && (w[2] == "banner" || w[2] == "interstitial" || w[2] == "video");
                                   if (!what || (w[3] != "shown" && w[3] != "hidden"))
                                       return std::string("expected: expect ad banner|interstitial|video shown|hidden");
                                   return std::string();
                               }
                               return std::string(
                                   "expected: expect int|float|string|scene|control|no-control|text|timescale|log|no-log|ad ...");
                           },
                           [this](const ScriptCommand& c) { expect(c); }};
    handlers_["log"] = {[](const Words& w) {
                            return w.size() == 2 && w[1] == "clear" ? std::string() : std::string("expected: log clear");
                        },
                        [this](const ScriptCommand&) { engine_.log().forgetSeen(); }};
    handlers_["autopilot"] = {[](const Words& w) {
                                  return w.size() == 2 && (w[1] == "on" || w[1] == "off") ? std::string()
                                                                                           : std::string("expected: autopilot on|off");
                              },
                              [this](const ScriptCommand& c) { autopilot_.setEnabled(c.words[1] == "on"); }};
    handlers_["dump"] = {[](const Words& w) {
                             return w.size() == 2 && w[1] == "prefs" ? std::string() : std::string("expected: dump prefs");
                         },
                         [this](const ScriptCommand&) { out_ << store_.toJson() << '\n' << std::flush; }};
    handlers_["screenshot"] = {[this](const Words& w) {
                                   if (w.size() != 2) return std::string("expected: screenshot FILE");
                                   if (headless_) return std::string("screenshot needs a window; this run is headless");
                                   return std::string();
                               },
                               [this](const ScriptCommand& c) {
                                   auto* capture = engine_.find<ScreenCapture>();
                                   if (!capture) fail(c, "this run has no renderer to take a screenshot with", 2);
                                   const std::string problem = capture->capture(c.words[1], 1);
                                   if (!problem.empty()) fail(c, problem, 2);
                               }};
    handlers_["print"] = {[](const Words& w) { return arity(w, 1, 1, "print TEXT"); },
                          [this](const ScriptCommand& c) { out_ << c.words[1] << '\n' << std::flush; }};
}

void ScriptRunner::expectText(const ScriptCommand& c) {
    const Words& w = c.words;
    const GameObject* object = engine_.world().findPath(w[2]);
    const UiText* label = object ? object->getComponent<UiText>() : nullptr;
    if (!label) fail(c, "expected a text label at " + w[2] + ", got none", 1);
    const bool holds = w[3] == "contains" ? label->text.find(w[4]) != std::string::npos : compare(label->text, w[3], w[4]);
    if (!holds) fail(c, "expected text " + w[2] + " " + w[3] + " \"" + w[4] + "\", got \"" + label->text + "\"", 1);
}

bool ScriptRunner::adShown(const std::string& what) const {
    const AdScreen* screen = engine_.find<AdScreen>();
    if (!screen) return false;
    if (what == "banner") return screen->bannerShowing();
    return screen->showing() == (what == "video" ? AdScreen::Kind::Video : AdScreen::Kind::Interstitial);
}

void ScriptRunner::expect(const ScriptCommand& c) {
    const Words& w = c.words;
    const std::string& kind = w[1];
    if (kind == "int") {
        const int32_t got = store_.getInt(w[2]);
        const auto want = static_cast<int32_t>(number(w[4]));
        if (!compare(got, w[3], want)) fail(c, "expected int " + w[2] + " " + w[3] + " " + w[4] + ", got " + std::to_string(got), 1);
    } else if (kind == "float") {
        const float got = store_.getFloat(w[2]);
        if (!compareFloat(got, w[3], static_cast<float>(number(w[4]))))
            fail(c, "expected float " + w[2] + " " + w[3] + " " + w[4] + ", got " + FloatText::shortest(got), 1);
    } else if (kind == "string") {
        const std::string& got = store_.getString(w[2]);
        if (!compare(got, w[3], w[4])) fail(c, "expected string " + w[2] + " " + w[3] + " \"" + w[4] + "\", got \"" + got + "\"", 1);
    } else if (kind == "scene") {
        const std::string& got = engine_.scenes().current();
        if ((got == w[3]) != (w[2] == "==")) fail(c, "expected scene " + w[2] + " " + w[3] + ", got " + got, 1);
    } else if (kind == "control" || kind == "no-control") {
        Button* b = findControl(engine_.world(), w[2]);
        if (kind == "control" && !b) fail(c, "expected an active control bound to " + w[2] + ", got none", 1);
        if (kind == "no-control" && b) fail(c, "expected no active control bound to " + w[2] + ", got one on " + b->gameObject().path(), 1);
    } else if (kind == "text") {
        expectText(c);
    } else if (kind == "timescale") {
        const float got = engine_.time().timeScale;
        if (!compareFloat(got, w[2], static_cast<float>(number(w[3]))))
            fail(c, "expected timescale " + w[2] + " " + w[3] + ", got " + FloatText::shortest(got), 1);
    } else if (kind == "ad") {
        const std::string got = adShown(w[2]) ? "shown" : "hidden";
        if (got != w[3]) fail(c, "expected ad " + w[2] + " " + w[3] + ", got " + got, 1);
    } else if (kind == "log" || kind == "no-log") {
        const bool seen = engine_.log().seen(w[2]);
        if (kind == "log" && !seen) fail(c, "expected log line \"" + w[2] + "\", got none", 1);
        if (kind == "no-log" && seen) fail(c, "expected no log line \"" + w[2] + "\", got it", 1);
    }
}

}  // namespace furrow
