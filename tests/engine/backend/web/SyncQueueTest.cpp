#include "engine/backend/web/SyncQueue.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SyncQueue, NeverTwoWritesAtOnceAndTheLastRequestIsWritten) {
    int started = 0;
    SyncQueue queue([&] { ++started; });
    queue.Request();
    EXPECT_EQ(started, 1);
    queue.Request();  // while the first runs: kept
    queue.Request();  // and merged with the one kept
    EXPECT_EQ(started, 1);
    EXPECT_TRUE(queue.waiting());
    queue.Finished();
    EXPECT_EQ(started, 2) << "the kept request starts when the first write ends";
    EXPECT_FALSE(queue.waiting());
    queue.Finished();
    EXPECT_EQ(started, 2);
    EXPECT_FALSE(queue.running());
    queue.Request();
    EXPECT_EQ(started, 3) << "idle again: a request starts at once";
}

TEST(SyncQueue, AWriteThatEndsAtOnceLeavesTheQueueIdle) {
    // A write may report its end from inside start (nothing to write).
    SyncQueue* self = nullptr;
    int started = 0;
    SyncQueue queue([&] {
        ++started;
        self->Finished();
    });
    self = &queue;
    queue.Request();
    queue.Request();
    EXPECT_EQ(started, 2);
    EXPECT_FALSE(queue.running());
}

TEST(SyncQueueDeathTest, AnEndWithoutAWriteIsACodingFault) {
    SyncQueue queue([] {});
    EXPECT_DEATH(queue.Finished(), "without a running write");
}

}  // namespace
}  // namespace engine
