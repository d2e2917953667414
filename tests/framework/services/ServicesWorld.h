// The services over the local backend, with a say in what each request is answered.
#pragma once

#include "platform/http/HttpMessage.h"
#include "tests/support/Harness.h"

namespace zelto {

class ServicesWorld : public testing::Test {
protected:
    // Not in the constructor, so that a test can play an earlier run first.
    void Install(std::string_view profile = "default");
    // Installs, and runs the framework's own steps to the end.
    void Boot(std::string_view profile = "default");
    // A loader over steps written in YAML.
    void StartLoader(const std::string& steps);

    // Requests whose address holds `piece` get this in place of the backend's answer.
    void Answer(const std::string& piece, platform::HttpResponse response);
    std::vector<platform::HttpRequest> Requests(std::string_view piece) const;

    // The values of the analytics file's lines of that name.
    static std::vector<Value> Recorded(std::string_view name, std::string_view service = "cloud");

    int bootsCompleted = 0;
    std::vector<platform::HttpRequest> requests;
    std::map<std::string, platform::HttpResponse> answers;
};

} // namespace zelto
