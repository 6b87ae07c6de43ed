/*
 * Registers the modules' types, then runs the tests that need them.
 */
#include <gtest/gtest.h>

#include "support/registry.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    qxservice::test::registerAllModules();
    return RUN_ALL_TESTS();
}
