/*
 * Keeps the latest frame times in a ring of fixed capacity and reads median and 95th percentile
 * from a sorted copy.
 */
#include "app/FrameWork.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace furrow {

void FrameWork::add(double ms) {
    if (ms_.size() < capacity_) {
        ms_.push_back(ms);
        return;
    }
    // Once the ring is full, next_ points at the oldest time.
    ms_[next_] = ms;
    next_ = (next_ + 1) % capacity_;
}

double FrameWork::rank(double share) const {
    if (ms_.empty()) return 0.0;
    std::vector<double> sorted = ms_;
    std::sort(sorted.begin(), sorted.end());
    // Rounds to the nearest rank: with 300 times and 0.95, 284.05 + 0.5 gives index 284.
    return sorted[static_cast<size_t>(share * static_cast<double>(sorted.size() - 1) + 0.5)];
}

double FrameWork::median() const { return rank(0.5); }

double FrameWork::percentile95() const { return rank(0.95); }

std::string FrameWork::json() const {
    return nlohmann::json{{"frames", count()}, {"median_ms", median()}, {"p95_ms", percentile95()}}.dump();
}

}  // namespace furrow
