// Whoever a callback, tween or coroutine belongs to; it is dropped when its owner is destroyed.
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "engine/core/Ref.h"

inline namespace engine {

class Owner {
public:
    // Nobody: what it owns never runs.
    Owner() = default;
    Owner(const Object* object);
    template <class T>
    Owner(const Ref<T>& object) : life(object.Life()) {}
    template <std::derived_from<Object> T>
    Owner(const std::shared_ptr<T>& record) : Owner(record.get()) {}

    bool IsAlive() const { return isApp || !life.expired(); }
    bool IsApp() const { return isApp; }
    std::string LogName() const;

    bool operator==(const Owner& other) const;

    static Owner MakeApp() {
        Owner app;
        app.isApp = true;
        return app;
    }

private:
    std::weak_ptr<const Object> life;
    bool isApp = false;
};

// Lasts the run. It owns whatever pays, saves, navigates or clears a shared flag.
inline const Owner App = Owner::MakeApp();

// Logs an exception that ended something of `owner`'s.
void LogException(const Owner& owner, const std::exception_ptr& error);

// Runs `work`. An exception ends it and is logged with the owner, and the caller goes on.
template <class Who, class Work>
void RunGuarded(const Who& owner, Work&& work) {
    try {
        work();
    } catch (...) {
        LogException(owner, std::current_exception());
    }
}

} // namespace engine
