#include "app/features.h"

namespace app {

std::vector<platform::Table> Features::printed() const {
    std::vector<platform::Table> tables;
    for (const auto& feature : all) {
        for (platform::Table& table : feature->printed()) tables.push_back(std::move(table));
    }
    return tables;
}

void addfullscreenkey(platform::DrawingWindow& window, const platform::Identity& identity,
                      const std::string& keys, platform::Handler run) {
    window.addcommand({.identity = identity, .keys = keys, .fullscreenkeys = true},
                      [&window, run = std::move(run)] {
                          // In a window the keys are the controls'.
                          if (window.fullscreen()) run();
                      });
}

}  // namespace app
