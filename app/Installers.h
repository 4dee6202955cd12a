#pragma once
#include <filesystem>
#include <memory>

#include "engine/ads/AdSettings.h"

namespace furrow {

class Engine;
class FrameDriver;
class PreferenceStore;
class ServiceSet;
struct Options;

// The preference store at `file`, logging to the engine's log, its writes committed once a
// frame. Installed first, so that the frame's writes are held from the frame's very start.
PreferenceStore& installStore(ServiceSet& services, Engine& engine, const std::filesystem::path& file);
// Each installer makes a group of services, provides them to the engine and joins them to the
// frame loop, in frame-loop order: input, then the simulation, then what the player sees and hears.
void installInput(ServiceSet& services, Engine& engine, const Options& options);
void installSimulation(ServiceSet& services, Engine& engine, const Options& options);
// Returns the driver that paces frames: a window, or the fixed headless step.
std::unique_ptr<FrameDriver> installPresentation(ServiceSet& services, Engine& engine, const Options& options);
// The local test-ad networks and the house-ad screen that shows their ads, after the UI.
void installAds(ServiceSet& services, Engine& engine, const AdSettings& settings);
// The game's table of services, filled from those installed, with null devices where the run
// has none. Installed last.
void installGameServices(ServiceSet& services, Engine& engine);
// All of the above after the store, in order, with the test-ad networks as `ads` says;
// returns the frame driver.
std::unique_ptr<FrameDriver> installServices(ServiceSet& services, Engine& engine, const Options& options,
                                             const AdSettings& ads = {});

}  // namespace furrow
