#pragma once
#include <vector>

#include "engine/core/FieldCodec.h"

namespace furrow {

// Heights on a regular grid: rows run along z, columns along x. Scenes give it as an array of
// rows, each an array of numbers of the same length, at least 2 by 2.
struct HeightGrid {
    int rows = 0;
    int columns = 0;
    std::vector<float> samples;  // samples[row * columns + column]

    bool empty() const { return samples.empty(); }
    float at(int row, int column) const { return samples[static_cast<size_t>(row * columns + column)]; }
};

template <>
struct FieldCodec<HeightGrid> {
    static void read(const FieldReader& r, HeightGrid& out);
    // Its rows, or null for none.
    static void write(FieldWriter w, const HeightGrid& grid);
};

}  // namespace furrow
