// The base of a configuration asset: "GameAssets/" and the class's name, loaded on first use.
#pragma once

#include <memory>
#include <string>

#include "engine/content/Resources.h"

namespace zelto {

// T is the derived class.
template <class T>
class SingletonScriptObject : public Record {
public:
    // Null while there is no such asset.
    static T* Ins() {
        if (!instance) Load();
        return instance.get();
    }

    // Reads the asset again. Pointers from earlier calls of Ins are void afterwards.
    static void Reload() {
        Resources::Unload(Path());
        Load();
    }

protected:
    // Runs once after each load, when Ins already gives this asset.
    virtual void Init() {}

private:
    static std::string Path() { return "GameAssets/" + ShortClassName(typeid(T)); }

    static void Load() {
        instance = Resources::Load<T>(Path());
        if (SingletonScriptObject* loaded = instance.get()) loaded->Init();
    }

    static inline std::shared_ptr<T> instance;
};

} // namespace zelto
