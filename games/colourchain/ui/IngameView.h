// The colour chain's in-game view: the level, the moves left, the wave markers, one slot a goal with its count, the
// money, the key bar, the chain count while a chain is drawn, the praise banner and the bonus case. Goal tokens fly
// from a popped piece to its slot, and each landing counts the slot down.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "games/colourchain/level/GameConfig.h"
#include "games/colourchain/play/GameRules.h"
#include "games/colourchain/ui/GoalItemUI.h"

inline namespace engine {
class Label;
class Image;
class SkeletonAnimation;
} // namespace engine

namespace ZMR {

class ChainLinkController;

class AnimCongratulationsText;
class ObjectPool;
class UIObjectFlyingAnimation;

class IngameView : public Component {
public:
    // The first view made, while it lives.
    static IngameView* Ins();
    void Describe(Fields& f) override;

    // A draw level has no chains: no key bar and no moves to buy.
    void SetLevel(int level, bool showMoves, bool drawLevel = false);
    // The moves label; the extra-moves button shows below 6 moves left. `doPopAnim` pops the label, and at the last
    // move it pulses until the next update.
    void SetMoveAmountText(int moveAmount, bool doPopAnim = false);
    // The bar is made with room for this many goals side by side, the most a wave of the shipped levels has (the
    // level proofs hold them to it), so that no wave makes an item in play and the view keeps the same nodes whatever
    // was played.
    static constexpr size_t GoalSlots = 5;
    // One item a goal, in order, kept across waves; the counts shown come from the goals' countRemainingUI.
    void UpdateGoalUI(const std::vector<GameGoal>& goals);
    void SetMoney(float money);
    // One marker a wave; those reached so far (the current one counted from 1) are lit.
    void UpdateWaveNodesUI(int currentWaveIndex, int numWaves);
    // The chain's length and colour while it is drawn; 0 hides it.
    void SetChain(int count, ChessColorEnum color);
    // The key bar at each level and wave: the markers stand where the gauge reads `keyChain`, and no key is held.
    void InitKeySystem();
    void PositionKeyMarkers();
    // No key held and none in flight; the counter reads "0/3".
    void ResetKeyProgress();
    // A linked chain of `keyChain` or more earns two keys, once per award in flight. Each counts as it lands; when
    // both have landed and the bar is full, the bonus case opens and the bar starts again.
    void TryAwardKey(int currentChainCount);
    // The chain count of the chain being drawn, and its colour.
    ChainLinkController* ChainLink() const { return chainLinkController.Get(); }
    int CollectedKeys() const { return keyProgress.collectedKeys; }
    bool KeyAwardedThisChain() const { return keyProgress.keyAwardedThisChain; }
    // A drawn chain of `keyChain` or more raises OnKeyChainReached, a shorter one OnKeyChainCancelled.
    void CheckKeyPreview(int chainCount);
    void CancelKeyPreview();
    static inline Event<> OnKeyChainReached;
    static inline Event<> OnKeyChainCancelled;
    // The rung view parked in play moves under `safeParent` where it stood; none when nothing is parked.
    Ref<Node> LiftMoneyTier(const Ref<Node>& safeParent);
    void ClearMoneyTierClone();
    // The ladder's rung of the level, parked in the slot in place of the last one: now when the play screen is up,
    // else as soon as it comes.
    static void ParkMoneyTier(const Ref<Node>& row);
    // The in-layout ad slot: shown `delayAds` after the level's intro, hidden at once; popups hide it meanwhile.
    void ToggleShowImmersive(bool value);
    // Ads are shown to a player who is not VIP.
    static bool AdsAvailable();
    // Each frame of a drag: both halves of the chain gauge move toward the chain's share of `maxChain`, in its colour.
    void UpdateChainGauge(int currentCount, ChessColorEnum chainColor);
    // The gauge empties over `drainDuration`; a new drag frame takes it up from what it shows.
    void ResetChainGauge();
    float GaugeFill() const { return currentVisualFill; }
    // Two keys drop beside the gauge's key markers, apart, and fly into the key bar, which bumps as each lands;
    // `onLanded` runs for each. False when the view has no markers or pool to fly them.
    bool FlyKeys(const std::function<void()>& onLanded);
    // A goal token jumps from a board point and flies to its goal's slot; its landing counts the slot down.
    // A goal slot swells to `peak` in 0.1 s and back in 0.15 s.
    static void PunchGoalSlot(const Ref<Node>& slot, float peak);
    void FlyToken(Vec3 world, ChessType type, ChessColorEnum color, const SpriteId& sprite, int worth);
    // A piece collected from the bottom row: its money tier's icons jump from the board point one after another and
    // curve into the goal slot that collects it, each arrival calling `onIcon`. False when no slot collects it.
    bool FlyCollected(Vec3 world, ChessType type, ChessColorEnum color, const SpriteId& sprite, Color tint,
                      const MoneyFlyTier& tier, std::function<void(const Ref<Node>& slot, bool last)> onIcon);
    static constexpr float CollectedJumpSeconds = 0.2f;
    // Seconds from the first icon's jump until the last one's landing.
    static float CollectedFlightSeconds(const MoneyFlyTier& tier);
    // Money icons fly from `startPos` to the counter's icon under `parentContainer`, `moneyValue` shared among them.
    void FlyMoneyIcons(Vec3 startPos, int amount, const Ref<Node>& parentContainer, float targetScale, float moneyValue,
                       bool addToResult, std::function<void()> onComplete, std::function<void(float)> onStarHit);
    // Money still on its way to the counter: keys in flight (they may open the case), the case counting out, or
    // briefcase money flying.
    bool IsMoneyFlying() const;
    // A booster's drop from its bar button onto a board piece; `onArrived` runs as it lands (at once without a pool).
    // The canvas pool of goal tokens, keys, money and booster drops.
    ObjectPool* UIPool() const { return objectPoolUI.Get(); }
    void SpawnBoosterDrop(const Sprite& sprite, const Ref<Node>& fromButton, const Ref<Node>& toPiece, float popScale,
                          float popDuration, float travelDuration, float curveHeight, float rotateDegrees,
                          std::function<void()> onArrived);
    // The board's idle shine.
    void Shine();
    // The praise banner's graphic, which the controller shows and hides, and the component that sets up its word.
    const Ref<SkeletonAnimation>& CongratGraphic() const { return animCongratGraphic; }
    const Ref<AnimCongratulationsText>& CongratText() const { return animCongratText; }
    // The bonus case opens over the board and its money flies to the money counter in 20 shares.
    void OpenCase(float value, std::function<void(float share)> onShare);
    // The add-moves button's ad was watched: the configured extra moves.
    void OnClickAddTurnAdButton();
    // The settings button: the controller's settings popup.
    void OnSettingBtnClick();
    // The level's intro banner: it drops in with the level and wave, rises away, then `onDone` (which rolls the board).
    void PlayIntro(int level, int wave, int waves, std::function<void()> onDone);
    // The showcase's open cases show their money above them; `HideCaseValues` fades it.
    void ShowCaseValues(const std::vector<Ref<Node>>& cases, const std::vector<int>& values);
    void HideCaseValues();
    // "$" and the amount, white below half a million and gold to red from there.
    static void SetCaseLabel(Label& label, int value);
    // A briefcase of the board opens where it stands and its money shows.
    void OpenCase(int pieceId);
    Ref<Node> BriefcaseValueOf(int pieceId) const {
        const auto it = briefcaseValues.find(pieceId);
        return it == briefcaseValues.end() ? nullptr : it->second;
    }
    // Chain count, key bar, praise and case: off.
    void ResetTransient();

    // The play screen's clips. The start overlay dims the board ("Overlay_Init"); at each level and wave the screen's
    // parts come in ("Gameplay_Init") and the bonus case waits unseen ("CaseUI_Init"); a level given up puts every part
    // back ("Reset") and keeps its rung in the slot, for a retry of the same step; leaving the level puts the parts
    // back and takes the rung away; the win's continue takes them off ("Quit").
    void InitLevelOverlay();
    void InitIntroAnimators();
    void ResetParts();
    void ResetAnimators();
    void QuitAnimators();

    // Where a goal's slot is, for the tokens: none when the goal has no slot.
    Ref<Node> GetGoalTransform(ChessType type, const SpriteId& sprite, ChessColorEnum color) const;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;
    // The immersive slot gives way while any popup is up.
    void OnUpdate() override;
    // Each briefcase on the board shows its money, following its piece.
    void OnLateUpdate() override;
    // An active copy from the canvas pool, as the last child of its holder; none for a name the pool lacks.
    Ref<Node> Take(const std::string& name);
    void Return(const std::string& name, const Ref<Node>& copy);

    Ref<Label> levelText;
    Ref<Label> moveAmountText;
    Ref<Node> movesNode;
    Ref<Label> moneyAmountText;
    Ref<Node> moneyNode;
    Ref<Node> waveNodeContainer;
    Template<UIWaveNode> waveNodePrefab;
    std::vector<Ref<UIWaveNode>> spawnedNodes;
    Ref<Node> goalContainer;
    Template<GoalItemUI> goalPrefab;
    std::vector<Ref<GoalItemUI>> activeGoalUIList;
    // Up to `count` items, hidden.
    void MakeGoalItems(size_t count);
    Ref<Node> tokenRoot;
    // Every canvas effect of the mode: goal drops, booster drops, keys, the briefcase's burst and its money.
    Ref<ObjectPool> objectPoolUI;
    // The key markers beside the gauge, where earned keys start; the key bar they fly to, and the frame that bumps.
    std::vector<Ref<Node>> keys;
    Ref<Node> keyBarCase;
    Ref<Node> keyCaseFrame;
    std::vector<Ref<Image>> keyIcons;
    Ref<Node> keyBar;
    Ref<Label> keyBarText;
    int keyChain = 10;
    int totalKeysToCollect = 3;
    KeyBar keyProgress;
    // The counter and the lit keys.
    void ShowKeys();
    Ref<Node> moneyTierPos;
    static inline Ref<Node> pendingTier;
    void Park(const Ref<Node>& row);
    Ref<Node> adsNode;
    Ref<Node> ingameImmersiveAds;
    float delayAds = 0.5f;
    bool canShowAd = false;
    bool isAdsHiding = false;
    Tween showAdsTween;
    Tween showImmersiveTween;
    Ref<Label> chainText;
    Ref<ChainLinkController> chainLinkController;
    Ref<SkeletonAnimation> animCongratGraphic;
    Ref<AnimCongratulationsText> animCongratText;
    Ref<Node> caseNode;
    Ref<SkeletonAnimation> startLevelOverlayAnimator;
    Ref<SkeletonAnimation> gameplayAnimator;
    Ref<SkeletonAnimation> caseAnimator;
    // Plays a clip once and lets go of the pose at its end, so that the parts' own tweens move them again.
    static void PlayOnce(const Ref<SkeletonAnimation>& animator, std::string_view clip, bool hold = false);
    Ref<Label> caseValueText;
    Ref<Node> introBanner;
    // What follows the intro: the roll, called by its clip's roulette event.
    std::function<void()> introDone;
    void OnIntroRisen();
    Ref<Node> moveExtraButton;
    // A draw level has no moves to buy.
    bool movesForSale = true;
    Template<> caseValueTemplate;
    std::vector<Ref<Node>> caseValues;
    std::map<int, Ref<Node>> briefcaseValues;
    Ref<Label> introText;
    Ref<Image> chainImageLeft;
    Ref<Image> chainImageRight;
    float maxChain = 10;
    float drainDuration = 0.25f;
    float lerpSpeed = 12;
    float currentVisualFill = 0;
    bool draining = false;
    float drainElapsed = 0;
    float drainStart = 0;
    Color drainColour{1, 1, 1, 1};
    void ApplyGauge(float fill, Color colour);
    void UpdateDrain();

    // What each active goal item stands for, for the tokens' landing.
    struct Slot {
        ChessType type = ChessType::PAWN;
        ChessColorEnum color = ChessColorEnum::NONE;
        SpriteId sprite;
        GoalType goalType = GoalType::CollectObject;
    };
    std::vector<Slot> slots;
    int moves = -1;
    int keysLit = 0;
    float caseRemaining = 0;
    // "+N" and the money picture: what the bonus case still holds, to the nearest whole (halves to even).
    void ShowCaseRemaining();
    // The money fly, and where its money goes (the counter's icon) and where the bonus case's leaves from.
    Ref<UIObjectFlyingAnimation> objectFlyingAnimation;
    Ref<Node> starPoint;
    Ref<Node> casePoint;
    Ref<Node> caseContainer;
};

} // namespace ZMR
