// Small pieces of the mode's screens: the button back to the lobby, and the character of the level screen, who idles,
// cheers a won level and reacts to each combo with the next of its sounds.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "games/watersort/widgets/GameButtons.h"

inline namespace engine {
class Button;
class Label;
class SkeletonAnimation;
} // namespace engine

namespace CoreKavo {

struct ComboRuntimeData;

// Leads back to the lobby.
class UIBackLobbyButton : public BaseGameButton {
public:
    void Describe(Fields& f) override;
    void OnButtonClicked() override;
};

// A label of the saved level: the prefix and the level counted from the end of the teaching group ("1" inside it),
// kept up to date while enabled.
class UILevelDisplay : public Component {
public:
    void Describe(Fields& f) override;
    void UpdateText();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Label> txtLevel;
    int levelStatId = 0;
    std::string prefix = "Level";
};

// Opens the mode's settings in their in-level form.
class ButtonSettingIngame : public BaseGameButton {
public:
    void OnButtonClicked() override;
};

class UIIngameCharacter : public Component {
public:
    void Describe(Fields& f) override;

    void PlayIdle();
    void PlayAnimation(const std::string& name);
    void PlayCongrat() { PlayAnimation(charAnimCongrat); }
    void PlayFunny() { PlayAnimation(charAnimFunny); }
    int IndexSound() const { return indexSound; }
    const std::vector<AudioClip>& Sounds() const { return sounds; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnComboUpdated(const ComboRuntimeData& data);
    bool Ready() const;
    std::string RandomIdle() const;

    std::vector<AudioClip> sounds;
    int indexSound = 0;
    Ref<SkeletonAnimation> charAnim;
    std::vector<std::string> charAnimIdles;
    std::string charAnimFunny;
    std::string charAnimCongrat;
};

} // namespace CoreKavo
