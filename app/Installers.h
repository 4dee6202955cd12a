#pragma once
#include <filesystem>
#include <memory>

#include "engine/ads/AdSettings.h"

namespace furrow {

class Engine;
class FrameDriver;
class PreferenceStore;
class ServiceSet;
struct FrameSystems;
struct Options;

// The preference store at `file`, logging to the engine's log. Installed first: the others
// read the player's settings from it. installServices joins its writes to the frame.
PreferenceStore& installStore(ServiceSet& services, Engine& engine, const std::filesystem::path& file);
// Each installer makes a group of services, provides them to the engine and notes those that
// take part in the frame loop in `frame` (FrameSystems.cpp orders them): input, then the
// simulation, then what the player sees and hears, then the ads.
void installInput(ServiceSet& services, Engine& engine, const Options& options, FrameSystems& frame);
void installSimulation(ServiceSet& services, Engine& engine, const Options& options, FrameSystems& frame);
// Returns the driver that paces frames: a window, or the fixed headless step.
std::unique_ptr<FrameDriver> installPresentation(ServiceSet& services, Engine& engine, const Options& options,
                                                 FrameSystems& frame);
// The local test-ad networks and the house-ad screen that shows their ads.
void installAds(ServiceSet& services, Engine& engine, const AdSettings& settings, FrameSystems& frame);
// The game's table of services, filled from those installed. Installed last.
void installGameServices(ServiceSet& services, Engine& engine);
// Every service that the engine's components and systems and the game take is there: after
// installation none is missing on any machine, a null one standing in for a device it lacks.
// Checked once, at the end of installServices, so that code takes its service and never asks
// whether it is there. Throws std::logic_error naming the first one missing.
void requireServices(const Engine& engine);
// All of the above after the store, in order, with the test-ad networks as `ads` says, and
// the frame's systems in their order; returns the frame driver.
std::unique_ptr<FrameDriver> installServices(ServiceSet& services, Engine& engine, const Options& options,
                                             const AdSettings& ads = {});

}  // namespace furrow
