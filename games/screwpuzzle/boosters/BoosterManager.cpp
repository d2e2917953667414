/*
 * Owns the boosters and their views, and routes calls from the buttons, the stage flow and the
 * input to the right one, with the type's value as the index. Each view hooks its booster's
 * callbacks when it is built, so an effect goes from the booster to its view, and the view comes
 * back here to lock the buttons or spread warnings. Both lists are filled in the constructor and
 * stay unchanged, so references to boosters hold for the manager's whole life. The lock count is
 * shared by all views.
 */
#include "games/screwpuzzle/boosters/BoosterManager.h"

#include "games/screwpuzzle/audio/MC.h"
#include "games/screwpuzzle/boosters/BoosterBtn.h"
#include "games/screwpuzzle/boosters/BoosterUI.h"
#include "games/screwpuzzle/save/HZSaveData.h"

namespace HZ {

namespace {

// The level from which each button shows, and the effects' settings.
constexpr int kUndoUnlocked = 2;
constexpr int kUnscrewUnlocked = 2;
constexpr int kFreezeUnlocked = 3;
constexpr int kHammerUnlocked = 4;
constexpr int kLightningUnlocked = 5;
constexpr float kFreezeEffectTime = 10;
// An impulse on a plate of about 1.3 of mass: a knock outward of some 7 units a second, which swings a plate on one
// screw well out and throws a loose one aside, where ten times that spun plates round their screws like propellers.
constexpr float kHammerPushForce = 10;
constexpr float kHammerBlockBreakRate = 0.1f;
constexpr int kLightningDestroyedBlockQty = 2;

// DoActionToAllBooster visits exactly these types, so one missing here would get no warnings. Each
// entry must also have a booster in the list, because the visit dereferences it without a check.
constexpr BoosterType kVisitOrder[] = {BoosterType::HAMMER, BoosterType::UNDO, BoosterType::UNSCREW,
                                       BoosterType::FREEZE, BoosterType::LIGHTNING};

} // namespace

// Built on the first call. Code run by the constructor must not call Ins(), since re-entering the
// initialization of a local static is undefined; the views call it later, from their callbacks.
BoosterManager& BoosterManager::Ins() {
    static BoosterManager instance;
    return instance;
}

// The order of the pushes must follow the values of BoosterType. GetBooster and View index by
// value, and Use and Get cast to the concrete class on that basis, so a swapped pair would give a
// cast to the wrong type.
BoosterManager::BoosterManager() {
    boosters.push_back(std::make_unique<UndoBooster>(BoosterType::UNDO, kUndoUnlocked));
    boosters.push_back(std::make_unique<UnscrewBooster>(BoosterType::UNSCREW, kUnscrewUnlocked));
    boosters.push_back(std::make_unique<FreezeBooster>(BoosterType::FREEZE, kFreezeUnlocked, kFreezeEffectTime));
    boosters.push_back(
        std::make_unique<HammerBooster>(BoosterType::HAMMER, kHammerUnlocked, kHammerPushForce, kHammerBlockBreakRate));
    boosters.push_back(
        std::make_unique<LightningBooster>(BoosterType::LIGHTNING, kLightningUnlocked, kLightningDestroyedBlockQty));
    // Each view keeps a reference to the booster at its own index, so the boosters must exist
    // first. Being held by pointer, they do not move when the vector grows.
    views.push_back(std::make_unique<UndoBoosterUI>(*boosters[0], "hz-booster-undo"));
    views.push_back(std::make_unique<UnscrewBoosterUI>(*boosters[1], "hz-booster-unscrew"));
    views.push_back(std::make_unique<FreezeBoosterUI>(*boosters[2], "hz-booster-freeze"));
    views.push_back(std::make_unique<HammerBoosterUI>(*boosters[3], "hz-booster-hammer"));
    views.push_back(std::make_unique<LightningBoosterUI>(*boosters[4], "hz-booster-lightning"));
}

// Defined here because destroying the views needs the full BoosterUI type, which the header only
// declares. Members go in reverse order, so the views are destroyed before the boosters they refer
// to.
BoosterManager::~BoosterManager() = default;

// A negative value becomes a huge size_t, so the one comparison covers both ends of the range.
Booster* BoosterManager::GetBooster(BoosterType type) {
    const auto index = static_cast<size_t>(type);
    return index < boosters.size() ? boosters[index].get() : nullptr;
}

BoosterUI* BoosterManager::View(BoosterType type) {
    const auto index = static_cast<size_t>(type);
    return index < views.size() ? views[index].get() : nullptr;
}

void BoosterManager::Init(const Ref<BoosterBtn>& btn, BoosterType type) {
    if (Booster* booster = GetBooster(type)) booster->SetBtn(btn);
}

void BoosterManager::ResetQuantities(int nBooster) {
    for (const auto& booster : boosters) booster->SetQuantityLeft(nBooster);
}

// Reads the save record rather than the booster's own count, which is loaded when a button binds,
// so the answer does not depend on a button being there.
int BoosterManager::QuantityLeft(BoosterType type) {
    const Booster* booster = GetBooster(type);
    return booster ? HZSaveData::Ins()->GetBoosterQty(type) : 0;
}

void BoosterManager::AddFree(BoosterType type) {
    if (Booster* booster = GetBooster(type)) booster->SetFreeQty(booster->FreeQty() + 1);
}

// Only the unscrew is checked for a use beforehand. For the other types true means that Use was
// called, not that it had an effect.
bool BoosterManager::Use(BoosterType type) {
    Booster* booster = GetBooster(type);
    if (!booster) return false;
    if (type == BoosterType::UNSCREW && !static_cast<UnscrewBooster*>(booster)->HasUse()) return false;
    booster->Use();
    return true;
}

void BoosterManager::OnClicked(BoosterType type) {
    if (Booster* booster = GetBooster(type)) booster->OnClick();
}

void BoosterManager::IncreaseQty(BoosterType type) {
    if (Booster* booster = GetBooster(type)) booster->IncreaseQty();
}

int BoosterManager::GetTotalBoosterQtyUsedInCurrentLevel() const {
    int total = 0;
    for (const auto& booster : boosters) total += booster->QtyUsedInCurrentLevel();
    return total;
}

void BoosterManager::SetAllFreeQty(int value) {
    for (const auto& booster : boosters) booster->SetFreeQty(value);
}

void BoosterManager::OnStartLevel() {
    for (const auto& booster : boosters) booster->OnStartLevel();
}

void BoosterManager::OnStartStage() {
    for (const auto& booster : boosters) booster->OnStartStage();
}

void BoosterManager::EndStage() {
    for (const auto& booster : boosters) booster->EndGame();
}

void BoosterManager::FixedStep(float dt) {
    for (const auto& booster : boosters) booster->FixedStep(dt);
}

void BoosterManager::OnTurnOnCompleted(BoosterType type) {
    MC::OnBoosterTurnOnComplete(type);
}

// Only the first lock turns the buttons off and only the last unlock turns them on. With two views
// overlapping, the count goes 0, 1, 2, 1, 0 and the buttons answer again at the final 0.
void BoosterManager::LockAll() {
    if (locks++ == 0) SetAllBoostersInteract(false);
}

void BoosterManager::UnlockAll() {
    // A surplus unlock is ignored. At -1 the next LockAll would not see 0 and would leave the
    // buttons on.
    if (locks <= 0) return;
    if (--locks == 0) SetAllBoostersInteract(true);
}

void BoosterManager::SetAllBoostersInteract(bool value) {
    for (const auto& booster : boosters) {
        // A booster has no button until one is bound.
        if (booster->Btn()) booster->Btn()->SetInteract(value);
    }
}

void BoosterManager::DoActionToAllBooster(const std::function<void(Booster&)>& action) {
    // Calling an empty std::function would throw.
    if (!action) return;
    for (const BoosterType type : kVisitOrder) action(*GetBooster(type));
}

} // namespace HZ
