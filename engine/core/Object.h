// The base of everything that a Ref can point at and that can own callbacks.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

inline namespace engine {

class Object {
public:
    Object() : instanceId(NextInstanceId()) {}
    // A copy is a new object: what pointed at the original goes on pointing there, and it has an id of its own.
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    // A number of this object's own, which no other object of this run has had or will have: for keeping track of
    // nodes across an undo, say. Never 0.
    int InstanceId() const { return instanceId; }

    // How the log names this object.
    virtual std::string LogName() const;

    // Expires with the object.
    std::weak_ptr<const Object> Life() const;

private:
    static int NextInstanceId();

    mutable std::shared_ptr<const Object> life;
    int instanceId;
};

// The name that content and logs use for a class: "zelto.InfoPopup". The engine's classes have no prefix.
const std::string& ClassName(const std::type_info& type);

// The same without its namespace: "InfoPopup".
std::string ShortClassName(const std::type_info& type);

} // namespace engine
