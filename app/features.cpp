/*
 * Owns the run's features in the order they were added and fans each question out to all of them
 * in that order. It collects printed tables and graphs, and it builds the set-up text with the
 * program's part first. A set-up is checked in two passes: the text is parsed, then the program
 * and each feature read their keys. Nothing changes until the closure returned by checksetup runs.
 */
#include "app/features.h"

namespace app {

Feature::Feature(Features& features)
    : features(features), program(features.program), toolkit(features.toolkit) {}

std::vector<platform::Table> Features::printed() const {
    std::vector<platform::Table> tables;
    for (const auto& feature : all) {
        // Tables are moved out of each feature's fresh vector, feature by feature, so the printed
        // order follows the order the features were added.
        for (platform::Table& table : feature->printed()) tables.push_back(std::move(table));
    }
    return tables;
}

std::vector<platform::Graph> Features::printedgraphs() const {
    std::vector<platform::Graph> graphs;
    for (const auto& feature : all) {
        for (platform::Graph& graph : feature->printedgraphs()) graphs.push_back(std::move(graph));
    }
    return graphs;
}

std::string Features::setup() const {
    Setup setup;
    writeprogram(setup, program, toolkit);
    for (const auto& feature : all) feature->writesetup(setup);
    return setup.text();
}

Checked Features::checksetup(std::string_view text) {
    Setup setup = Setup::read(text);
    // A text that fails to parse is refused before the program or any feature reads it.
    if (!setup.refusal().empty()) return {{}, setup.refusal()};
    ProgramApply own = readprogram(setup, program, toolkit);
    std::vector<Apply> parts;
    for (const auto& feature : all) {
        if (Apply part = feature->readsetup(setup)) parts.push_back(std::move(part));
    }
    setup.alltaken();
    // Refusals are checked again after alltaken, once every feature has taken its keys, and any
    // refusal drops all the parts collected so far.
    if (!setup.refusal().empty()) return {{}, setup.refusal()};
    // When applied, the program's first part runs, then each feature's part in the order the
    // features were added, then the program's last part.
    return {[own = std::move(own), parts = std::move(parts)] {
                own.first();
                for (const Apply& part : parts) part();
                own.last();
            },
            {}};
}

void addfullscreenkey(platform::DrawingWindow& window, const platform::Identity& identity,
                      const std::string& keys, platform::Handler run) {
    // The command is registered in every mode but acts only full screen. The lambda holds window
    // by reference, so the window must outlive the command.
    window.addcommand({.identity = identity, .keys = keys, .fullscreenkeys = true},
                      [&window, run = std::move(run)] {
                          // In a window the keys are the controls'.
                          if (window.fullscreen()) run();
                      });
}

}  // namespace app
