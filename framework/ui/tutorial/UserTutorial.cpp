/*
 * Keeps the played tutorials and the resume steps in local data, and copies the list of played
 * ones, but not the steps, to the Firestore document. Local changes to the list go out through
 * UpdateRemoteData. In the other direction, the two document callbacks either take the cloud's
 * list or fill an empty document from the local one.
 */
#include "framework/ui/tutorial/UserTutorial.h"

#include "engine/content/Fields.h"
#include "framework/core/collections/ListExt.h"
#include "framework/core/playerdata/LocalData.h"
#include "framework/core/playerdata/cloud/FirestoreUserData.h"

namespace zelto {

namespace {

using remotedata::FirestoreUserData;

constexpr const char* PlayedField = "TutorialPlayeds";

} // namespace

Ref<UserTutorial> UserTutorial::Ins() {
    return LocalData::Get<UserTutorial>();
}

void UserTutorial::Describe(Fields& f) {
    RemotableUserData::Describe(f);
    f.Optional("localOnly", localOnly);
    f.Optional("tutorialPlayeds", tutorialPlayeds);
    f.Optional("playingSteps", playingSteps);
}

bool UserTutorial::IsTutorialPlayed(int id) const {
    return ListExt::Contains(tutorialPlayeds, id);
}

void UserTutorial::OnTutorialEnd(int id) {
    // A repeated end adds no duplicate and raises no second event.
    if (IsTutorialPlayed(id)) return;
    tutorialPlayeds.push_back(id);
    UpdateRemoteData();
    // Listeners run with the id already in the list, so IsTutorialPlayed is true for them.
    onTutorialCompleted(id);
    dirty = true;
}

void UserTutorial::ResetTutorial(int id) {
    std::erase(tutorialPlayeds, id);
    UpdateRemoteData();
    dirty = true;
}

void UserTutorial::SetCurrentStep(int tutorialId, int stepId) {
    playingSteps[tutorialId] = stepId;
    dirty = true;
}

void UserTutorial::UpdateRemoteData() {
    if (localOnly || !IsMirrored()) return;
    if (FirestoreUserData* document = RemoteData()) document->tutorialPlayeds = tutorialPlayeds;
    FirestoreUserData::AddRequest(PlayedField, ToValue(tutorialPlayeds));
}

void UserTutorial::OnRemoteDataSync(FirestoreUserData& document) {
    // A document without the field is treated like a new one and takes the local list.
    if (!document.tutorialPlayeds) return OnRemoteDataCreated(document);
    // The cloud's list replaces the local one whole, with no merge, unless the field is held or
    // the data is local only.
    if (!localOnly && !FirestoreUserData::IsHeld(PlayedField)) tutorialPlayeds = *document.tutorialPlayeds;
}

void UserTutorial::OnRemoteDataCreated(FirestoreUserData& document) {
    if (localOnly) return;
    document.tutorialPlayeds = tutorialPlayeds;
    FirestoreUserData::AddRequest(PlayedField, ToValue(tutorialPlayeds));
}

} // namespace zelto
