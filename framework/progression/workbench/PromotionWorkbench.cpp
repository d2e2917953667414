// Fetches the promoted games for the Promotion workbench. The app itself never asks for them.
#include "engine/scene/SceneFields.h"
#include "framework/progression/promotion/IGP.h"
#include "framework/services/firebase/FirebaseManager.h"

namespace zelto {

class PromotionWorkbench : public Component {
    void OnCreate() override {
        if (!FirebaseManager::Initialized()) FirebaseManager::Init();
        IGP::Init();
    }
};

REGISTER_CLASS(PromotionWorkbench);

} // namespace zelto
