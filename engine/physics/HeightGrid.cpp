/*
 * Converts a height grid to and from scene data, flattening the rows into one list on reading,
 * with null standing for the empty grid both ways.
 */
#include "engine/physics/HeightGrid.h"

#include <string>

namespace furrow {

void FieldCodec<HeightGrid>::read(const FieldReader& r, HeightGrid& out) {
    out = {};
    if (r.isNull()) return;
    // Two rows are the least that make a cell; GroundCollider divides by rows - 1 and blends
    // between neighbours.
    r.expect(r.isArray() && r.size() >= 2, "an array of at least 2 rows of heights");
    const size_t rows = r.size();
    size_t columns = 0;
    for (size_t i = 0; i < rows; ++i) {
        const FieldReader row = r.at(i);
        row.expect(row.isArray() && row.size() >= 2, "a row of at least 2 heights");
        if (i == 0) columns = row.size();
        // A row of another length would shift the samples after it, because at() finds them by row
        // * columns + column.
        if (row.size() != columns)
            row.fail("every row needs " + std::to_string(columns) + " heights, as the first has; this one has " +
                     std::to_string(row.size()));
        for (size_t j = 0; j < columns; ++j) out.samples.push_back(row.at(j).number());
    }
    out.rows = static_cast<int>(rows);
    out.columns = static_cast<int>(columns);
}

void FieldCodec<HeightGrid>::write(FieldWriter w, const HeightGrid& grid) {
    if (grid.empty()) return w.null();
    w.array();
    for (int row = 0; row < grid.rows; ++row) {
        FieldWriter heights = w.element();
        heights.array();
        for (int column = 0; column < grid.columns; ++column) heights.element().number(grid.at(row, column));
    }
}

}  // namespace furrow
