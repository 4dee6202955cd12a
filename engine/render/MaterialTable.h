#pragma once
#include <vector>

#include "engine/render/Material.h"

namespace furrow {

// Gives each distinct material a small number, so that draws can be grouped by it.
class MaterialTable {
public:
    int id(const Material& material);
    const Material& at(int id) const { return materials_.at(static_cast<size_t>(id)); }

private:
    std::vector<Material> materials_;
};

}  // namespace furrow
