// The two sides of a change notification, and the scopes that say what changed.
#pragma once

#include <string>
#include <vector>

namespace zelto {

// Short texts that name what changed: a currency, a quest group. An empty list stands for the scope "".
using Scopes = std::vector<std::string>;

// Marks what an ObserverProvider can report on.
class IObservable {
public:
    virtual ~IObservable() = default;
};

// Whatever implements this is also an Object, so that it is forgotten when it is destroyed.
class IObserver {
public:
    virtual void OnNotify(IObservable& data, const Scopes& scopes) = 0;

protected:
    ~IObserver() = default;
};

} // namespace zelto
