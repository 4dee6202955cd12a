#pragma once
#include "engine/core/Component.h"
#include "engine/core/ComponentRefCodec.h"

namespace furrow {

// What a vehicle's drive controller tells the level around it, as it happens. The HUD hears it
// (it is the level's listener on "HudCamera"); the vehicle knows nothing else of the HUD.
class DriveEvents {
public:
    // The level's work is complete: the level hands over to the result screen.
    virtual void levelComplete() = 0;
    // The vehicle entered the field ready to work: the machine button shows (in its pressed look
    // if the machine was switched on before the field).
    virtual void fieldEntered() = 0;
    // The vehicle left the field and its work stopped: the machine button goes, or, with an
    // implement hitched, turns back to its idle look.
    virtual void fieldLeft() = 0;
    // The vehicle stopped at a loading point: the camera takes its next view.
    virtual void loadingPointReached() = 0;

protected:
    ~DriveEvents() = default;
};

// The listener, read back as the path of the component's object that hears it.
template <>
struct FieldCodec<DriveEvents*> {
    static void write(FieldWriter w, const DriveEvents* events) {
        FieldCodec<Component*>::write(w, dynamic_cast<const Component*>(events));
    }
};

}  // namespace furrow
