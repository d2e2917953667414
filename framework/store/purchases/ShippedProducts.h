// The products that the game sells: each one's id in the store, and its package in IAPPackageAsset.
#pragma once

#include <string_view>

namespace zelto::ShippedProducts {

struct Entry {
    std::string_view productId;
    int packageId;
};

inline constexpr Entry NoAds{"com.zeltos.tarnowvale.no_ads", 7001};
inline constexpr Entry TenMillion16{"com.zeltos.tarnowvale.16_10m", 7002};
inline constexpr Entry TenMillion24{"com.zeltos.tarnowvale.24_10m", 7003};
inline constexpr Entry TopUp{"com.zeltos.tarnowvale.top_up", 7004};
inline constexpr Entry ScrewLadder{"com.zeltos.tarnowvale.screw_ladder", 7005};

} // namespace zelto::ShippedProducts
