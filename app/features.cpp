#include "app/features.h"

namespace app {

std::vector<platform::Table> Features::printed() const {
    std::vector<platform::Table> tables;
    for (const auto& feature : all) {
        for (platform::Table& table : feature->printed()) tables.push_back(std::move(table));
    }
    return tables;
}

}  // namespace app
