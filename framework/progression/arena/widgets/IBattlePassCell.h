// An item of a battle-pass list.
#pragma once

namespace zelto {

struct BattlePassLevel;

class IBattlePassCell {
public:
    // The level is the catalogue's own.
    virtual void SetData(const BattlePassLevel& level) = 0;
    virtual void PlayShowAnimation() = 0;

protected:
    ~IBattlePassCell() = default;
};

} // namespace zelto
