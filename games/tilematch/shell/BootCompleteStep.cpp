#include "games/tilematch/shell/BootCompleteStep.h"

#include "engine/scene/SceneFields.h"
#include "games/tilematch/shell/CheckApplication.h"
#include "games/tilematch/shell/CheckRating.h"
#include "games/tilematch/shell/CheckUserData.h"
#include "games/tilematch/shell/CheckVip.h"
#include "games/tilematch/shell/Lives.h"

namespace Match3 {

REGISTER_CLASS(BootCompleteStep);

void BootCompleteStep::OnStep() {
    const Ref<Node> controller = Node::Create("GameController");
    controller->KeepAcrossScenes();
    const Ref<Node> checking = Node::Create("GameChecking");
    checking->KeepAcrossScenes();
    checking->Add<SetInfinityLive>();
    checking->Add<CheckRating>();
    checking->Add<CheckUserData>();
    checking->Add<CheckApplication>();
    // The pair mode's loading time follows the player's standing from the boot on.
    checking->Add<Ziriz2::CheckVip>();
    onLoadCompleted();
    Complete();
}

} // namespace Match3
