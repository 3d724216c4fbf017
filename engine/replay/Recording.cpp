/*
 * Looks up one frame's input by binary search, which relies on the frames being sorted by number.
 */
#include "engine/replay/Recording.h"

#include <algorithm>

namespace engine {

const RecordedFrame* Recording::Find(std::uint64_t frame) const {
    auto found = std::lower_bound(frames.begin(), frames.end(), frame,
                                  [](const RecordedFrame& entry, std::uint64_t number) { return entry.frame < number; });
    // The search lands on the first entry not below the number: with frames 3 and 7, asking for 5
    // finds 7, hence the equality test.
    return found != frames.end() && found->frame == frame ? &*found : nullptr;
}

}  // namespace engine
