/*
 * Turns the state of a `TubeModel` into what one tube shows: liquid, hidden layers, cover, ice,
 * keys, chain and effects. `SetUpBlockers` and `Setup` put everything in its starting state, and
 * `Show` later brings the liquid up to date, using `hiddenShown` to tell a layer that has just
 * come to light from one already visible. The Do methods play the changes of the blockers, and
 * movement is passed to the `TubeModelHandler` on the same node. Missing parts are mostly skipped,
 * so a tube without a given effect or blocker still works.
 */
#include "games/watersort/tubes/TubeController.h"

#include <cctype>

#include <fmt/format.h>

#include "engine/content/Fields.h"
#include "engine/motion/Tween.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/render/sorting/SortingGroup.h"
#include "engine/scene/SceneFields.h"
#include "framework/core/feedback/HapticSource.h"
#include "framework/core/texts/NumberExt.h"
#include "games/watersort/config/WaterSortConfig.h"
#include "games/watersort/rules/GameLog.h"
#include "games/watersort/tubes/PourAnimationConfig.h"
#include "games/watersort/tubes/TubeShaderConfig.h"

namespace CoreKavo {

REGISTER_CLASS(TubeController);

void TubeController::Describe(Fields& f) {
    Component::Describe(f);
    f.Optional("haptic", haptic);
    f.Optional("comboEffect", comboEffect);
    f.Optional("objCover", objCover);
    f.Optional("objTick", objTick);
    f.Optional("srCover", srCover);
    f.Optional("skeletonCover", skeletonCover);
    f.Optional("idleKey", idleKey);
    f.Optional("moveKey", moveKey);
    f.Optional("objIceLock", objIceLock);
    f.Optional("fxIceLock", fxIceLock);
    f.Optional("keysControl", keysControl);
    f.Optional("chainControl", chainControl);
}

void TubeController::SetUpBlockers(const TubeModel& tube, const WaterSortConfig* config, int paletteId) {
    if (comboEffect) comboEffect->Init();
    // Clears any cover first, so a tube that was covered before and isn't now doesn't keep it.
    SetUncoverDefault();
    if (tube.isCovered) {
        SetColorCoverRequire(config ? config->FindColor(paletteId, tube.RequireColorId()) : nullptr);
        SetCoverDefault();
    }
    SetLockTube(tube.isPlaceLocked);
    SetKeys(tube);
}

void TubeController::SetKeys(const TubeModel& tube) {
    // Hides every key before any is shown; otherwise key objects beyond the tube's layers would
    // keep their former state.
    for (const Ref<TubeKeyController>& key : keysControl) {
        if (key) key->SetActive(false);
    }
    const TubeData* data = tube.Data();
    if (data && data->hasKey) {
        // Works on a copy because `GenerateHeights` changes the object for this tube's capacity,
        // and the shared configuration must not follow it.
        TubeShaderConfig shader;
        if (const TubeShaderConfig* shared = TubeShaderConfig::Ins()) shader = *shared;
        shader.GenerateHeights(tube.maxCapacity);
        for (size_t layer = 0; layer < data->waterDatas.size(); ++layer) {
            const Ref<TubeKeyController> key = GetObjectKey(static_cast<int>(layer));
            if (!key) {
                GameLog::Warn(fmt::format("Tube {} has no key object for layer {}", id, layer), LogTag::Gameplay);
                continue;
            }
            // Both indices are held to `maxCapacity`. With capacity 4, layer 1 takes the middle of
            // heights 1 and 2, and layer 5 takes height 4 for both.
            const size_t below = std::min(layer, static_cast<size_t>(tube.maxCapacity));
            const size_t above = std::min(layer + 1, static_cast<size_t>(tube.maxCapacity));
            key->GetNode().SetLocalPosition({0, (shader.heights[below] + shader.heights[above]) / 2, 0});
            key->SetActive(data->waterDatas[layer].hasKey);
            // Called for each layer with a key object, shown or not, so all of them carry the
            // tube's key id.
            key->SetData(data->keyId);
        }
    }
    if (chainControl) {
        chainControl->SetActive(data && data->isChainLocked);
        if (data && data->isChainLocked) chainControl->SetData(data->keyUnlockChainId);
    }
}

Ref<TubeKeyController> TubeController::GetObjectKey(int index) const {
    if (index < 0 || index >= static_cast<int>(keysControl.size())) return nullptr;
    return keysControl[static_cast<size_t>(index)];
}

void TubeController::DoOpenChain(const Ref<TubeKeyController>& objKey, const NodeRef& board,
                                 std::function<void()> onComplete) {
    if (!chainControl) {
        // Without a chain there is nothing to wait for, so the callback runs at once and the
        // caller's next step isn't held up.
        if (onComplete) onComplete();
        return;
    }
    chainControl->Unlock(objKey, board, std::move(onComplete));
}

void TubeController::SetColorCoverRequire(const ColorLiquidConfig* colour) {
    if (srCover && colour) srCover->SetColor(colour->color);
}

void TubeController::SetCoverDefault() {
    // The running sequence is stopped before the reset, or it would go on scaling the parts
    // restored below.
    currentSeqCover.Kill();
    if (objCover) objCover->SetActive(true);
    if (objTick) objTick->SetActive(false);
    // `DoUncoverTube` shrinks this parent to 0, so a cover shown again needs its full scale back.
    if (srCover && srCover->GetNode().Parent()) srCover->GetNode().Parent()->SetLocalScale(1.0f);
    if (skeletonCover) skeletonCover->SetAnimation(0, idleKey, false);
}

void TubeController::SetUncoverDefault() {
    currentSeqCover.Kill();
    if (objCover) objCover->SetActive(false);
}

void TubeController::DoUncoverTube(bool uncover, std::function<void()> onComplete) {
    currentSeqCover.Kill();
    if (!uncover) {
        // Putting the cover back is immediate and doesn't run `onComplete`.
        SetCoverDefault();
        return;
    }
    if (objTick) {
        objTick->SetLocalScale(0.0f);
        objTick->SetActive(true);
    }
    const Ref<Node> shrinking = srCover ? srCover->GetNode().Parent() : nullptr;
    // With both parts present this takes 0.1 for the wait, 0.3 for the shrink with the tick
    // growing beside it, and 0.3 for the tick's own shrink: 0.7 seconds. The cover's clip then
    // gets 1.3 seconds more, so `onComplete` runs about 2 seconds after the call.
    currentSeqCover = Tween::Sequence(this).ThenWait(0.1f);
    if (shrinking) currentSeqCover = currentSeqCover.Then(Tween::Scale(*shrinking, 0.0f, 0.3f).Ease(Ease::InBack));
    if (objTick) {
        currentSeqCover = currentSeqCover.With(Tween::Scale(*objTick, 1.0f, 0.3f).Ease(Ease::OutBack));
        currentSeqCover = currentSeqCover.Then(Tween::Scale(*objTick, 0.0f, 0.3f));
    } else {
        // Without a tick the sequence lasts 0.1 + 0.3 + 0.6 = 1.0 second, or 0.7 when there is
        // also nothing to shrink.
        currentSeqCover = currentSeqCover.ThenWait(0.6f);
    }
    currentSeqCover.OnComplete(this, [this, onComplete = std::move(onComplete)] {
        if (skeletonCover) skeletonCover->SetAnimation(0, moveKey, false);
        Tween::Delay(this, 1.3f, [this, onComplete] {
            if (objCover) objCover->SetActive(false);
            if (onComplete) onComplete();
        });
    });
}

void TubeController::SetLockTube(bool enable) {
    if (objIceLock) objIceLock->SetActive(enable);
}

void TubeController::DoUnlockTube() {
    if (fxIceLock) TubeVFX::Play(fxIceLock);
    if (objIceLock) objIceLock->SetActive(false);
}

void TubeController::PopCash(int64_t cash, const Sprite* icon) {
    if (!comboEffect) return;
    comboEffect->Setup(cash, icon);
    comboEffect->Play();
}

void TubeController::AddReceivedEffect() {
    if (const Ref<TubeVFX> effects = VFX()) {
        // The full tube's bubbles stop before the receive effect starts, so the two don't start
        // out together.
        TubeVFX::Stop(effects->bubble);
        TubeVFX::Play(effects->receive);
    }
}

void TubeController::HideStream() {
    if (const Ref<TubeModelHandler> handler = ModelHandler(); handler && handler->pourline) {
        handler->pourline->Show(false);
    }
}

void TubeController::SetId(int tubeId) {
    id = tubeId;
    GetNode().SetName(fmt::format("Tube_{}", tubeId));
}

void TubeController::SetHome(Vec3 place) {
    home = place;
    GetNode().SetLocalPosition(place);
}

void TubeController::SetSelected(bool select, bool move) {
    // The sound is chosen while `selected` still holds the old state, so selecting a selected tube
    // again is silent.
    if (select != selected && move) {
        if (const Ref<TubeSFX> sounds = SFX()) TubeSFX::Play(select ? sounds->moveUp : sounds->moveDown);
    }
    // Taken before `selected` is overwritten; the check further down needs the old value.
    const bool changed = select != selected;
    selected = select;
    isShaking = false;
    const Ref<TubeModelHandler> handler = ModelHandler();
    // With `move` false only the state changes: the tube stays where it is, without a sound.
    if (!handler || !move || !changed) return;
    if (selected) {
        handler->MoveUp(nullptr);
    } else {
        handler->MoveDown(nullptr);
    }
}

void TubeController::SetDrawOrder(int order) {
    if (const Ref<SortingGroup> group = GetNode().Get<SortingGroup>()) group->sorting.order = order;
}

void TubeController::Shake() {
    // A selected tube doesn't shake, and a second tap during a shake is dropped until the first
    // one ends.
    if (selected || isShaking) return;
    const Ref<TubeModelHandler> handler = ModelHandler();
    if (!handler) return;
    // Set before the handler is called, so that a callback run at once can still clear it.
    isShaking = true;
    if (const Ref<TubeSFX> sounds = SFX()) TubeSFX::Play(sounds->shake);
    handler->Shake([this] { isShaking = false; });
    // If the handler isn't moving after the call, no shake is under way, and a flag left set would
    // block later ones.
    if (!handler->IsMoving()) isShaking = false;
}

Ref<TubeModelHandler> TubeController::ModelHandler() const {
    return Get<TubeModelHandler>();
}

void TubeController::Setup(const TubeModel& tube, const WaterSortConfig* config, int paletteId) {
    if (const Ref<TubeModelHandler> handler = ModelHandler()) {
        handler->SetPalette(config, paletteId);
        handler->Setup(tube);
        HideStream();
        // Records what is hidden at the start, so the first `Show` fades in only layers revealed
        // since then. Places above the liquid count as not hidden.
        hiddenShown.assign(static_cast<size_t>(tube.maxCapacity), false);
        for (int position = 0; position < tube.CurrentCapacity() && position < tube.maxCapacity; ++position) {
            hiddenShown[static_cast<size_t>(position)] = tube.IsHidden(position);
        }
        CheckBubbleEffect(tube);
    }
}

void TubeController::Show(const TubeModel& tube, const WaterSortConfig* config, int paletteId) {
    const Ref<TubeModelHandler> handler = ModelHandler();
    if (!handler) return;
    handler->SetPalette(config, paletteId);
    handler->ApplyToRenderer(tube);
    handler->UpdateShaderColors(tube);
    handler->UpdateTopColor(tube);
    // Unlike `Setup`, this keeps the earlier entries, which the loop compares with; only added
    // places start as not hidden.
    hiddenShown.resize(static_cast<size_t>(std::max(tube.maxCapacity, 0)), false);
    const PourAnimationConfig* pour = PourAnimationConfig::Ins();
    const float fadeSeconds = pour ? pour->timeFadeColor : PourAnimationConfig{}.timeFadeColor;
    for (int position = 0; position < tube.maxCapacity; ++position) {
        const bool filled = position < tube.CurrentCapacity();
        const bool hidden = filled && tube.IsHidden(position);
        const bool wasHidden = hiddenShown[static_cast<size_t>(position)];
        // A hidden layer that comes to light fades in under its fading mark; a completed tube and an emptied place
        // show at once.
        if (wasHidden && !hidden && filled && !tube.IsTubeCompleted()) {
            handler->RevealLayer(position, fadeSeconds);
        } else if (wasHidden != hidden || !filled) {
            // Reached when a layer becomes hidden, when a hidden one is shown without a fade, and
            // for each empty place. A filled layer whose state hasn't changed is left alone, so a
            // second `Show` during a fade doesn't cut it short.
            handler->SetShowColor(position, hidden ? 0.0f : 1.0f);
            handler->SetHiddenQuest(position, hidden, false);
        }
        // Stored as soon as the fade starts, so the next `Show` doesn't start it again.
        hiddenShown[static_cast<size_t>(position)] = hidden;
    }
    CheckBubbleEffect(tube);
}

void TubeController::CheckBubbleEffect(const TubeModel& tube) {
    if (const Ref<TubeVFX> effects = VFX(); effects && effects->bubble) {
        const bool full = tube.IsFull();
        // The node is switched only when its own flag differs, so repeated calls on a full tube
        // don't activate the bubbles anew.
        if (full != effects->bubble->GetNode().IsActiveSelf()) effects->bubble->GetNode().SetActive(full);
    }
}

} // namespace CoreKavo
