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
    // This fetch's own end: an earlier test in the same run has left the manager's flag set.
    Object waiting;
    bool fetched = false;
    zelto::FirebaseManager::onRemoteConfigFetchedCompleted.Add(&waiting, [&](bool) { fetched = true; });
    zelto::RemoteConfig::Init();
    zelto::FirebaseManager::Init();
    RunUntil([&] { return fetched; });
    RunFrames(2);
}
