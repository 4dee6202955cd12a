#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace furrow {

// The game's own work in each of its last frames, in milliseconds: the time a frame kept the
// game's thread busy, the waits to show it left out. The browser's page and the phone frame bench
// read the same figures, so that the two builds are measured alike.
class FrameWork {
public:
    explicit FrameWork(size_t frames = 300) : capacity_(frames) {}
    void add(double ms);
    size_t count() const { return ms_.size(); }
    double median() const;
    double percentile95() const;
    // {"frames": N, "median_ms": M, "p95_ms": P}
    std::string json() const;

private:
    double rank(double share) const;

    size_t capacity_;
    std::vector<double> ms_;
    size_t next_ = 0;
};

}  // namespace furrow
