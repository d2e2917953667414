// The way into the battle pass: the level, its bar, and a highlight while rewards wait.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/motion/Tween.h"
#include "engine/text/Label.h"
#include "framework/core/observers/IObserver.h"
#include "framework/ui/widgets/UIProgress.h"

namespace zelto {

class CollectStatHandler;

// With a `tokenCollect` it shows what the player last saw, and catches up as the first token lands.
class UIBattlePassButton : public Component, public IObserver {
public:
    void OnNotify(IObservable& data, const Scopes& scopes) override;
    void Describe(Fields& f) override;

private:
    static constexpr int Unseen = -1;

    void OnStart() override;
    void OnDisable() override;
    void OnCollectStart() { DisplayLastValue(); }
    void OnCollectProccess(int count, float percent);

    void Remember();
    void DisplayLastValue();
    void PlayAnim();
    void Fill(int level, int from, int require);

    Ref<Label> levelText;
    Ref<UIProgress> progress;
    Ref<Node> highlightNode;
    Ref<AudioSource> animSfx;
    Ref<CollectStatHandler> tokenCollect;

    // It stays set until the button is disabled.
    bool playingAnim = false;
    Tween fill;
    int lastEXP = Unseen;
    int lastLevel = Unseen;
    int lastRequire = Unseen;
};

} // namespace zelto
