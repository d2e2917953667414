// Lets a test of the shell run with these remote values fetched.
#pragma once

#include "framework/services/InstallServices.h"
#include "framework/services/firebase/FirebaseManager.h"
#include "framework/services/remoteconfig/RemoteConfig.h"
#include "platform/storage/Settings.h"
#include "tests/support/Harness.h"

inline void FetchRemoteValues(const Value::Map& values) {
    zelto::InstallServices();
    platform::Settings::Override("remote", values);
    zelto::RemoteConfig::Init();
    zelto::FirebaseManager::Init();
    RunUntil(zelto::FirebaseManager::IsRemoteConfigFetched);
    RunFrames(2);
}
