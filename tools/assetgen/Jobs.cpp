/*
 * Runs the queued jobs on a few threads that share one atomic counter as the queue. Each job
 * writes to the Output at its own index, so the outputs need no lock, and they are merged only
 * after every thread has joined.
 */
#include "tools/assetgen/Jobs.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

namespace assetgen {

Jobs::Result Jobs::Run(const std::filesystem::path& root, bool keepThumbnails, unsigned threads) const {
    std::vector<std::unique_ptr<Output>> outputs;
    for (std::size_t i = 0; i < m_jobs.size(); ++i) outputs.push_back(std::make_unique<Output>(root, keepThumbnails));
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t i = next++; i < m_jobs.size(); i = next++) m_jobs[i](*outputs[i]);
    };
    std::vector<std::thread> pool;
    const unsigned count = std::max(1u, std::min<unsigned>(threads, static_cast<unsigned>(m_jobs.size())));
    // Starts at 1 because the calling thread works too: 4 threads spawn three.
    for (unsigned t = 1; t < count; ++t) pool.emplace_back(worker);
    worker();
    for (std::thread& t : pool) t.join();

    Result result;
    for (const auto& out : outputs) {
        result.written += out->Written();
        result.failures += out->Failures();
        result.thumbnails.insert(result.thumbnails.end(), out->Thumbnails().begin(), out->Thumbnails().end());
    }
    return result;
}

}  // namespace assetgen
