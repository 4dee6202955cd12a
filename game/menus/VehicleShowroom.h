#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace furrow {

class GameObject;
class Preferences;
class UiText;

// What both vehicle selection screens are built on: the arrows that cycle the models of `List`
// one at a time, the lock state, arrows and cash label recomputed every frame, and the
// purchase rule. A screen says how it hides and shows its models and how it shows a lock.
class VehicleShowroom : public Component {
public:
    GameObject* leftButton = nullptr;
    GameObject* rightButton = nullptr;
    bool isLocked = false;
    std::vector<GameObject*> List;
    int selectedVehicle = 0;

    // Neither checks the bounds: the arrow at an end is hidden.
    void LeftButton();
    void RightButton();

    void update() override;

protected:
    explicit VehicleShowroom(int vehicles) : vehicles_(vehicles) {}

    // The arrows for index `number` of min..max. The rules run in this order, so with a single
    // vehicle the left arrow ends up shown and the right one hidden.
    void setLeftRightButtons(int number, int min, int max);
    void showCash();
    // The ownership key of the vehicle shown; null past the screen's vehicles.
    const char* shownKey() const;
    // Pays `price` out of the cash total and marks the vehicle shown owned when the cash covers
    // it; false when it does not. A vehicle already owned is not paid for again.
    bool buyShown(int price);

    virtual UiText* cashLabel() const = 0;
    virtual void setLocks() = 0;
    virtual void hideAll() = 0;
    virtual void show(int index) = 0;

private:
    int vehicles_;
};

}  // namespace furrow
