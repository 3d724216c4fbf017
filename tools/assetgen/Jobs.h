// Pieces of work that write assets, run on a few threads. Each job has its own Output, and the
// thumbnails are gathered in the order the jobs were added, so the result does not depend on timing.
#pragma once

#include <functional>
#include <vector>

#include "tools/assetgen/Output.h"

namespace assetgen {

class Jobs {
public:
    using Job = std::function<void(Output&)>;
    void Add(Job job) { m_jobs.push_back(std::move(job)); }
    std::size_t Count() const { return m_jobs.size(); }

    struct Result {
        int written = 0;
        int failures = 0;
        std::vector<Thumbnail> thumbnails;
    };
    // Runs every job on up to `threads` threads, writing under root.
    Result Run(const std::filesystem::path& root, bool keepThumbnails, unsigned threads) const;

private:
    std::vector<Job> m_jobs;
};

}  // namespace assetgen
