// The catalogue of routes through the app: named events, each sent after a delay.
#pragma once

#include "framework/core/definitions/records/BaseData.h"
#include "framework/core/singletons/SingletonScriptObject.h"

namespace zelto {

struct NavigationPath : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& f) override;

    int gameEventId = 0;
    float delayTime = 0;
};

struct NavigationData : BaseData {
    using BaseData::BaseData;
    void Describe(Fields& f) override;

    std::vector<NavigationPath> paths;
};

class NavigationAsset : public SingletonScriptObject<NavigationAsset> {
public:
    void Describe(Fields& f) override;
    void Validate(Problems& problems) override;

    const NavigationData* FindNavigationData(int id) const;

    std::vector<NavigationData> navigationDatas;
};

} // namespace zelto
