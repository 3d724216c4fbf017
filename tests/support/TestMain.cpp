// Test entry point: quiet logs unless a test captures them.
#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    engine::Log::SetLevel(engine::LogLevel::Error);
    return RUN_ALL_TESTS();
}
