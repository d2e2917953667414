/*
 * Starts the core handler, then logs in, and holds the boot step open until the login task ends.
 */
#include "framework/services/boot/steps/UpdateUserLogin.h"

#include "engine/core/Log.h"
#include "framework/core/hub/CoreHandler.h"
#include "platform/cloud/Cloud.h"

namespace zelto {
namespace {

Task<> LogIn() {
    CoreHandler::Ins()->Init();
    try {
        co_await CoreHandler::Ins()->DoLogin();
    } catch (const platform::CloudError& error) {
        // Swallowed so that the boot goes on without the server; other exceptions still fail the
        // task.
        Log::Error("[Boot] The login did not reach the server: {}", error.what());
    }
}

} // namespace

REGISTER_CLASS(UpdateUserLogin);

void UpdateUserLogin::OnStep() {
    CompleteAfter(LogIn());
}

} // namespace zelto
