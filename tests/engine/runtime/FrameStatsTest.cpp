// Frame statistics: percentiles by nearest rank, and a headless run that writes one CSV row per
// frame after its header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/runtime/FrameStats.h"
#include "engine/runtime/Runtime.h"

TEST(FrameStats, PercentilesTakeTheNearestRank) {
    struct Case {
        std::vector<double> seconds;
        double percent, ms;
    };
    // The rank is percent / 100 * count, rounded up, in the sorted times. For four samples 50 %
    // gives rank 2, so 2 ms, and 99 % gives 3.96, so rank 4 and 4 ms. No samples give 0.
    const Case cases[] = {
        {{}, 99, 0.0},
        {{0.010}, 50, 10.0},
        {{0.004, 0.001, 0.003, 0.002}, 50, 2.0},
        {{0.004, 0.001, 0.003, 0.002}, 99, 4.0},
        {std::vector<double>(99, 0.001), 99, 1.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(engine::PercentileMs(c.seconds, c.percent), c.ms) << c.percent;
}

TEST(FrameStats, ARunWritesEveryFrameAndKeepsTheLastSecond) {
    const auto dir = std::filesystem::temp_directory_path() / ("vellomir_stats_" + std::to_string(::getpid()));
    const auto file = dir / "frames.csv";
    // Open does not make missing folders, as the last test here shows, so the folder must exist
    // beforehand.
    std::filesystem::create_directories(dir);
    {
        engine::HeadlessBackend backend;
        engine::Runtime runtime(backend, {dir, 1});
        ASSERT_TRUE(runtime.frameStats().Open(file));
        // 75 frames of 1/60 s last 1.25 s, longer than the one second of the averages, yet the
        // file must hold all 75 rows.
        runtime.Run(75);
        EXPECT_GT(runtime.frameStats().RecentAverage().update, 0.0);
        EXPECT_DOUBLE_EQ(runtime.frameStats().RecentAverage().draw, 0.0);  // headless draws nothing
    }
    // Read only after the block above has ended the runtime, so the row count does not depend on
    // output still buffered.
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    EXPECT_EQ(line, "frame,update_ms,draw_ms,present_ms,work_ms,frame_ms");
    int rows = 0;
    while (std::getline(in, line)) ++rows;
    EXPECT_EQ(rows, 75);
    std::filesystem::remove_all(dir);
}

TEST(FrameStats, AFileThatCannotBeWrittenIsRefused) {
    engine::FrameStats stats;
    EXPECT_FALSE(stats.Open("/nonexistent-folder/frames.csv"));
}
