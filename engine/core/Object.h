// The base of everything that a Ref can point at and that can own callbacks.
#pragma once

#include <memory>
#include <string>
#include <typeinfo>

inline namespace engine {

class Object {
public:
    Object() = default;
    // A copy is a new object: what pointed at the original goes on pointing there.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;

    // How the log names this object.
    virtual std::string LogName() const;

    // Expires with the object.
    std::weak_ptr<const Object> Life() const;

private:
    mutable std::shared_ptr<const Object> life;
};

// The name that content and logs use for a class: "zelto.InfoPopup". The engine's classes have no prefix.
const std::string& ClassName(const std::type_info& type);

// The same without its namespace: "InfoPopup".
std::string ShortClassName(const std::type_info& type);

} // namespace engine
