#include "framework/store/leaderboards/FakeName.h"

#include "engine/core/Random.h"
#include "platform/backend/SampleRivals.h"

std::string FakeName::RandomName() {
    const Value::List& nameList = platform::backend::Nicknames();
    return nameList.at(Random::Rules().Index(nameList.size())).ToString();
}
