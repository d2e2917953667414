// Which tutorials the player has done, and the step at which each resumes. The first is mirrored to the cloud.
#pragma once

#include <vector>

#include "engine/core/OrderedMap.h"
#include "framework/core/playerdata/cloud/RemotableUserData.h"

namespace zelto {

class UserTutorial : public remotedata::RemotableUserData<remotedata::FirestoreUserData> {
public:
    static Ref<UserTutorial> Ins();

    bool IsTutorialPlayed(int id) const;
    void OnTutorialEnd(int id);
    // Its resume step stays.
    void ResetTutorial(int id);
    // -1 when none is saved.
    int GetCurrentStep(int id) const { return playingSteps.GetOr(id, -1); }
    void SetCurrentStep(int tutorialId, int stepId);

    void Describe(Fields& f) override;

    Event<int> onTutorialCompleted;

protected:
    void OnRemoteDataSync(remotedata::FirestoreUserData& document) override;
    void OnRemoteDataCreated(remotedata::FirestoreUserData& document) override;

private:
    void UpdateRemoteData();

    bool localOnly = false;
    std::vector<int> tutorialPlayeds;
    OrderedMap<int, int> playingSteps;
};

} // namespace zelto
