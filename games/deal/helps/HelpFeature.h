// The base of the three helps. The manager activates one; it decides itself when it is done.
#pragma once

#include "app/shell/player/UserSaveData.h"
#include "engine/scene/Component.h"

class HelpFeature : public Component {
public:
    // Whether the game is at a point where this help can do its work.
    virtual bool CanActivate() const { return true; }
    bool Activate();
    void Deactivate();
    bool IsActive() const { return isActive; }

    const HelpType helpType;
    Event<HelpType> onHelpActivated, onHelpDeactivated;

protected:
    explicit HelpFeature(HelpType type) : helpType(type) {}

    void OnStart() override;
    virtual void OnActivated() = 0;
    virtual void OnDeactivated() {}

private:
    void OnHelpUsed(HelpType used);

    bool isActive = false;
};
