/*
 * Puts the purchase listener and CheckAds on nodes that survive scene changes, then sets the
 * language. "FinalBoot" is sent after all that, so its receivers find the setup done.
 */
#include "app/shell/boot/FinalStep.h"

#include "app/shell/DealHooks.h"
#include "app/shell/ads/policy/CheckAds.h"
#include "engine/content/Terms.h"
#include "engine/scene/SceneFields.h"

namespace {

Node& CreateLastingNode(std::string name) {
    const Ref<Node> node = Node::Create(std::move(name));
    node->KeepAcrossScenes();
    return *node;
}

} // namespace

REGISTER_CLASS(FinalStep);

void FinalStep::OnStep() {
    DealHooks::addPurchaseListener(CreateLastingNode("Handlers"));
    CreateLastingNode("CheckAds").Add<CheckAds>();
    Terms::SetLanguage("en");
    DealHooks::notifyBroker("FinalBoot");
    Complete();
}
