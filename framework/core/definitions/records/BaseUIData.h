// A widget that shows one record.
#pragma once

#include "engine/scene/Component.h"

namespace zelto {

// T is the record as it is handed over: `const QuestDetail*`, `std::shared_ptr<Quest>`, `RewardObject`.
template <class T>
class BaseUIData : public Component {
public:
    virtual void SetData(const T& data) = 0;
};

} // namespace zelto
