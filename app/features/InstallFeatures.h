// Starts the features' services, which outlive scene loads.
#pragma once

void InstallFeatures();
