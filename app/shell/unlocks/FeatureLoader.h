// Hands the app's custom features to the manager, at the boot.
#pragma once

namespace FeatureLoader {

void LoadFeature();
void OnUpdateLogin();

} // namespace FeatureLoader
