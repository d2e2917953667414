// The boot step that links the player's records to their cloud document and opens it, if the profile says so.
#pragma once

#include "framework/services/boot/BootStep.h"

namespace zelto {

class SyncRemoteData : public BootStep {
public:
    std::string ToString() const override { return "Sync Remote Data"; }

    void Describe(Fields& f) override;

protected:
    void OnStep() override;

private:
    Task<> DoSyncRemoteData();

    // "Users" unless given.
    std::string userCollectionName;
};

} // namespace zelto
