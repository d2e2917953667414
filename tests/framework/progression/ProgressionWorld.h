// A small game with the progression installed, and a cloud document that lasts across restarts.
#pragma once

#include "framework/core/playerdata/cloud/FirestoreUserData.h"
#include "tests/support/Harness.h"

namespace zelto {

class ProgressionWorld : public testing::Test {
protected:
    enum Id { Cash = 10, Xp = 20, Pass, League, Win = 30 };
    static constexpr double Day = 24 * 60 * 60;

    ProgressionWorld();

    // Before it is first read. PAY(5) in the fields stands for a reward of so much cash.
    static void SetCatalogue(const std::string& name, const std::string& fields);
    static void LogIn();
    static void PassTime(double seconds);
    static int64_t Balance();

    // Turns the mirror on, hands the stored document over and stores what that queues. Dates stay local.
    static void Connect();
    static void Upload();
    static Value StoredDocument();
    static void StoreDocument(const Value& document);
};

} // namespace zelto
