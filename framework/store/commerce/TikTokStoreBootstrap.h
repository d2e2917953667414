// The switch between the device's store and the mini-game platform's.
#pragma once

namespace zelto::tiktok::TikTokStoreBootstrap {

// The setting "commerce.enabled", which is off by default.
bool IsTikTokPlatform();
// On the platform, installs its store, once. With the setting "commerce.stub" the store needs no service.
void Register();

} // namespace zelto::tiktok::TikTokStoreBootstrap
