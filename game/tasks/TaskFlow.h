#pragma once
#include <optional>
#include <vector>

#include "engine/physics/RaycastHit.h"
#include "game/tasks/VolumeContacts.h"

namespace furrow {

class DriveScript;
class GameObject;

// The task triggers and crop flow of one vehicle, run by its drive controller and acting on the
// controller's task fields (`count`, `machineActive`, `controlBtnPressed`, `hand`,
// `percentagebar`) and on its HUD and pedals. The vehicle's trigger contacts drive the route
// and the work: gates swing, "tar" way-points raise the route counter, the field shows the
// machine button, plants fill the work progress, the crop loading point fills it and the end
// point empties it in timed steps (the controller's sequences "CropCount" and "Sell"), and a
// downward probe finds loading points.
//
// Scene layout it addresses by child index: the vehicle's child DriveScript::kFieldHiddenChild
// and its implement (child DriveScript::kImplementChild, or a towed trolley: child 3 lifts, child 8
// fills); the parent's child 5, its child 6 (the crop loader, its child 0 the crop stream) and
// the parent's implement child, its child 2 (lowers the trolley). Any of them may be missing;
// the step then skips it.
class TaskFlow {
public:
    static constexpr float kProbeDistance = 300.0f;
    // What the probe reacts to under the vehicle.
    static constexpr const char* kLoadingPointTag = "LoadingPoint";
    // Crop loading fills by kCropStep every kCropWait seconds, the sale empties by kSellStep
    // every kSellWait seconds, both in scaled game time.
    static constexpr float kCropWait = 0.5f;
    static constexpr float kCropStep = 0.03f;
    static constexpr float kSellWait = 0.3f;
    static constexpr float kSellStep = 0.009f;

    explicit TaskFlow(DriveScript& vehicle) : vehicle_(vehicle) {}

    // When the vehicle starts: the level's loading points, and a full load on the selling levels.
    void start();
    // The loading-point probe of the frame: records what lies under the vehicle in `hit` when it
    // casts its ray.
    void probe(std::optional<RaycastHit>& hit);
    // The vehicle's colliders began or stopped touching the trigger volume `other`.
    void enter(GameObject& other);
    void leave(GameObject& other);

private:
    int level() const;
    void raiseRoute();
    void holdInPlace();
    void showProgress();
    void completeLevel();
    GameObject* cropLoader() const;
    GameObject* trolley(int child) const;

    void reachLoadingPoint(GameObject& point);
    void beginCropLoading();
    void cropStep();
    void endCropLoading();
    void beginSale();
    void sellStep();
    void endSale();
    void enterField();
    void leaveField();
    void countPlant(GameObject& plant);

    DriveScript& vehicle_;
    VolumeContacts volumes_;
    // While none of them stands active, the probe's ray could reach nothing it reacts to, and is
    // not cast.
    std::vector<GameObject*> loadingPoints_;
};

}  // namespace furrow
