/*
 * Checks the order in which GameplayModifierService applies its providers' modifiers, and when a
 * daily bonus is used up and returns. Each Provider reads its modifiers from YAML and registers
 * itself when it is made, so the order of construction sets the order of application.
 */
#include "app/features/modifiers/GameplayModifierService.h"
#include "engine/content/Fields.h"
#include "engine/core/time/Calendar.h"
#include "tests/support/Harness.h"

namespace {

struct Provider : Object, IGameplayModifierProvider {
    explicit Provider(const std::string& yaml)
        : modifiers(FromValue<std::vector<std::shared_ptr<GameplayModifierData>>>(Yaml(yaml))) {
        GameplayModifierService::Ins()->RegisterProvider(this);
    }
    GameplayModifiers GetModifiers() const override { return {modifiers.begin(), modifiers.end()}; }

    std::vector<std::shared_ptr<GameplayModifierData>> modifiers;
};

TEST(GameplayModifiers, ApplyOnceEachInTheOrderOfTheirProviders) {
    const Ref<GameplayModifierService> service = GameplayModifierService::Ins();
    Provider first("[{target: offer, operation: Add, value: 100}, ~, {target: other, operation: Override, value: 5}]");
    Provider second("[{target: offer, operation: Multiply, value: 2}]");
    // A second registration of the same provider must count for nothing: (1000 + 100) * 2 = 2200.
    // The null entry in its list is skipped.
    service->RegisterProvider(&first);
    EXPECT_EQ(service->Apply("offer", 1000), 2200);
    EXPECT_EQ(service->Apply("other", 1000), 5);

    // Registering again puts the first provider last: 1000 * 2 + 100 = 2100.
    service->UnregisterProvider(&first);
    service->RegisterProvider(&first);
    EXPECT_EQ(service->Apply("offer", 1000), 2100);
}

TEST(GameplayModifiers, AFirstGameBonusComesBackWithTheNextDate) {
    const Ref<GameplayModifierService> service = GameplayModifierService::Ins();
    const Provider provider(
        "[{target: prize, value: 1}, {target: prize, value: 10, condition: FirstGameOfDay, consumePolicy: "
        "OnLevelWin}]");
    // Consuming touches only modifiers with the same policy, so both still apply: 0 + 1 + 10 = 11.
    service->Consume("prize", ConsumePolicy::Never);
    EXPECT_EQ(service->Apply("prize", 0), 11);

    service->Consume("prize", ConsumePolicy::OnLevelWin);
    EXPECT_EQ(service->Apply("prize", 0), 1);
    Calendar::SetUtcNow(Calendar::UtcNow().AddDays(1));
    EXPECT_EQ(service->Apply("prize", 0), 11);
}

} // namespace
