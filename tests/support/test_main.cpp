/*
 * Runs all tests within one QApplication, and resets the class-wide state before it goes.
 */
#include "runtime/core/class_wide.h"
#include "support/test_stage.h"

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    const auto qt = tavin::test::startQt(argc, argv);
    const int result = RUN_ALL_TESTS();
    tavin::resetClassWideState();
    return result;
}
