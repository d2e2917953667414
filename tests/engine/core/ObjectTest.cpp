/*
 * Checks that instance ids are unique across new objects and copies, and that an id stays with its
 * object for life.
 */
#include <set>

#include <gtest/gtest.h>

#include "engine/core/Object.h"

TEST(Object, EveryObjectAndEveryCopyHasAnIdOfItsOwn) {
    std::set<int> seen;
    const Object first;
    const Object copy = first; // NOLINT(performance-unnecessary-copy-initialization)
    Object assigned;
    const int before = assigned.InstanceId();
    // Assignment copies the contents but leaves the id alone.
    assigned = first;
    EXPECT_EQ(assigned.InstanceId(), before);
    for (const Object* object : std::initializer_list<const Object*>{&first, &copy, &assigned})
        EXPECT_TRUE(seen.insert(object->InstanceId()).second);
    // A new object never takes the id of one that is gone.
    for (int i = 0; i < 1000; ++i) EXPECT_TRUE(seen.insert(Object().InstanceId()).second);
    // Zero stays free and belongs to no object.
    EXPECT_FALSE(seen.contains(0));
}
