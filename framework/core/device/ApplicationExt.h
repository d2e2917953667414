// The app's store page, version code and advertising ids, and whether the device is a weak one.
#pragma once

#include <string>
#include <string_view>

namespace ApplicationExt {

// The app's own page unless another app is named.
void OpenStore(std::string_view identifier = {});
void OpenStoreReview();

std::string GetGAID();
// Always empty: it is another platform's id.
std::string GetIDFA();

} // namespace ApplicationExt

namespace BundleVersion {

int Code();

} // namespace BundleVersion

namespace zelto::DeviceTier {

// Decided once for the run.
bool IsLowEnd();

} // namespace zelto::DeviceTier
