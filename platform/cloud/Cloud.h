// The cloud services as a whole: whether they can run here, and the one way in which they are asked.
#pragma once

#include <stdexcept>

#include "engine/core/Value.h"
#include "engine/core/async/Task.h"

namespace platform {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableOther };

struct CloudError : std::runtime_error {
    CloudError(const std::string& message, int status) : std::runtime_error(message), status(status) {}

    // The server understood and said no, so asking again won't help.
    bool IsRefusal() const { return status / 100 == 4; }

    // 0 when no answer came.
    int status;
};

namespace Cloud {

// The setting "standIns.cloud.status" names another answer than Available.
Task<DependencyStatus> CheckAndFixDependencies();
// The same for as long as the data folder lasts.
Task<std::string> GetInstallationToken();

// JSON to and from a path of the service "cloud". Anything but a successful JSON answer fails with a CloudError.
Task<Value> Get(std::string path);
Task<Value> Post(std::string path, Value body);

// Runs a callable function, and gives its reply's data.
Task<Value> CallFunction(std::string name, Value data = {});

} // namespace Cloud
} // namespace platform
