// A small game's catalogues, and a deadline server that can be told to fail.
#pragma once

#include <map>

#include "framework/core/playerdata/currencies/Currency.h"
#include "framework/core/playerdata/inventory/UserInventory.h"
#include "framework/core/playerdata/profile/UserData.h"
#include "tests/support/Harness.h"

namespace zelto {

class Gadget : public Item {};

class PlayerWorld : public testing::Test {
protected:
    enum Id {
        Cash = 10,
        Lives,
        Level = 20,
        Xp,
        Luck,
        Rank,
        Hammer = 30,
        Drill,
        Sword,
        Box = 40,
        Power = 50,
        Shop = 60
    };

    PlayerWorld();

    // Replaces a catalogue that hasn't been read yet.
    static void SetCatalogue(const std::string& name, const std::string& fields);
    static void PassTime(double seconds);
    // The cloud mirror and server dates.
    void TurnServicesOn();

    bool isServerUp = true;
    bool takesPushes = true;
    int serverGets = 0;
    std::map<int, DateTime> serverDeadlines;

private:
    Task<double> Push(int id, PeriodConfig period);
    Task<double> Get(int id);
    Task<std::optional<std::map<int, double>>> Gets();
};

} // namespace zelto
