/*
 * Keeps a short list of distinct plain colours, newest first. Both ways of adding go through Add,
 * which drops the top byte, removes an older copy and cuts the list at kLimit.
 */
#include "colour/ColorHistory.h"

#include <algorithm>

namespace ambrel {

bool ColorHistory::Add(ColorRef colour) {
    colour &= 0x00FFFFFFu;
    if (!colours_.empty() && colours_.front() == colour) {
        return false;
    }
    // Must come before the insertion, or the new entry would be erased too.
    std::erase(colours_, colour);
    colours_.insert(colours_.begin(), colour);
    if (colours_.size() > kLimit) {
        colours_.resize(kLimit);
    }
    return true;
}

bool ColorHistory::AddAll(std::span<const ColorRef> newestFirst) {
    // Each added from the oldest on, so the first ends on top; only the newest kLimit distinct ones matter.
    std::vector<ColorRef> distinct;
    for (const ColorRef colour : newestFirst) {
        const ColorRef plain = colour & 0x00FFFFFFu;
        if (std::find(distinct.begin(), distinct.end(), plain) == distinct.end()) {
            distinct.push_back(plain);
            if (distinct.size() == kLimit) {
                break;
            }
        }
    }
    bool changed = false;
    for (auto it = distinct.rbegin(); it != distinct.rend(); ++it) {
        // Add stands first because || would skip the call once changed is true, and the remaining
        // colours would be lost.
        changed = Add(*it) || changed;
    }
    return changed;
}

bool ColorHistory::Clear() {
    const bool had = !colours_.empty();
    colours_.clear();
    return had;
}

} // namespace ambrel
