// The boot step that starts analytics, waits for the privacy consent, and then asks for the cloud services.
#pragma once

#include "engine/motion/Routine.h"
#include "framework/services/boot/BootStep.h"

namespace zelto {

// It doesn't wait for them. When they are ready, it starts the remote values, the ads and the notifications.
class SystemBoot : public BootStep {
public:
    static constexpr float ConsentTimeoutSeconds = 10;

    SystemBoot() { SetCalledOnlyOnce(true); }

    std::string ToString() const override { return "System Boot"; }
    void InitFirebase();

    void Describe(Fields& f) override;

protected:
    void OnStart() override;
    void OnStep() override;
    // True when consent is asked for elsewhere, and InitFirebase is called from there.
    virtual bool CustomRequestConsentInfo() { return useCustomConsent; }
    void OnUpdateConsentCompleted();

private:
    Routine TimeOutConsent();
    void OnFirebaseInitialized();

    bool alreadyInitFirebase = false;
    bool useCustomConsent = false;

    bool consentHandled = false;
    RoutineHandle consentTimeout;
};

} // namespace zelto
