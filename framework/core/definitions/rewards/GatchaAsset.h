// The catalogue of spin wheels and lucky-box boards.
#pragma once

#include <array>

#include "framework/core/definitions/rewards/PointReward.h"
#include "framework/core/definitions/shop/PriceConfig.h"
#include "framework/core/singletons/SingletonScriptObject.h"

namespace zelto {

// Set separately for each wheel and each board; both start with Table.
enum class GatchaDrawMethod { Table, Reward };

// One prize.
struct BaseGatchaItemDetail : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& f) override;

    Sprite icon;
    int weight = 1000;
    float probability = 1;
    RewardDetail reward;
    bool isBigReward = false;
};

// Adds no fields. Being a distinct type keeps wheel prizes and board boxes from being put in each
// other's lists.
struct SpinItemConfig : BaseGatchaItemDetail {
    using BaseGatchaItemDetail::BaseGatchaItemDetail;
};

struct LuckyBoxConfig : BaseGatchaItemDetail {
    using BaseGatchaItemDetail::BaseGatchaItemDetail;
};

struct SpinDetail : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& f) override;
    // Null when this wheel has no such prize. The pointer leads into `spinItems`, so adding or
    // removing prizes can invalidate it.
    const SpinItemConfig* FindSpinItem(int itemId) const;

    bool freePerDay = true;
    int multiSpin = 5;
    // 0.8 leaves 80% of the price; it doesn't take 80% off.
    float multiSpinDiscount = 0.8f; // the factor on the price of a multi-spin
    PriceConfig cost;
    int limitSpinAmount = 0; // in one period; 0 is unlimited
    std::vector<SpinItemConfig> spinItems;
    bool adsEnabled = false;
    int limitSpinWithAdsAmount = 0;
    int spinWithAdsInterval = 0; // seconds
    bool pointEnabled = false;
    Sprite pointIcon;
    std::vector<PointReward> pointRewards;
    GatchaDrawMethod drawMethod = GatchaDrawMethod::Table;
};

struct LuckyBoxesDetail : BaseData {
    // Sets both the size of `boxes` and the length of the constructor's naming loop.
    static constexpr size_t BoxCount = 9;

    // Leaves the boxes unnamed with id 0; the constructor below gives them names and random ids.
    LuckyBoxesDetail() = default;
    explicit LuckyBoxesDetail(std::string name);

    void Describe(Fields& f) override;

    PriceConfig cost;
    // A fixed array, so a board has nine boxes at all times, unlike a wheel, whose prize list can
    // have any length.
    std::array<LuckyBoxConfig, BoxCount> boxes;
    GatchaDrawMethod drawMethod = GatchaDrawMethod::Table;
};

// Owns both lists by value, so pointers from the look-ups lead straight into them. Ids are checked
// for each list on its own, which lets a wheel and a board share an id.
class GatchaAsset : public SingletonScriptObject<GatchaAsset> {
public:
    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;

    const SpinDetail* FindSpin(int spinId) const;
    const LuckyBoxesDetail* FindNineBoxes(int boxesId) const;

    int spinDuration = 4; // days
    std::vector<SpinDetail> spins;
    int luckyBoxDuration = 4; // days
    std::vector<LuckyBoxesDetail> luckyBoxes;
};

} // namespace zelto
