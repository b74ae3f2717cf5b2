#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/features.h"
#include "fresnel/presentation.h"
#include "fresnel/reading.h"
#include "platform/controls.h"

namespace fresnel {

// The check box in the controls window and the FRESNEL panel it opens. The
// panel is made the first time it is asked for: until then the program
// carries no more than the box.
class Feature final : public app::Feature {
public:
    explicit Feature(app::Features& features);

    void loaded() override;
    void changed(app::Event event, const app::Snapshot& snapshot) override;
    void retranslate() override;
    // The table, headed FRESNEL, while the panel is shown.
    std::vector<platform::Table> printed() const override;
    // f: the panel shown, and what its graph shows: a, e or p.
    void writesetup(app::Setup& setup) const override;
    app::Apply readsetup(app::Setup& setup) override;

    // What the panel shows; none until it is first shown.
    const std::optional<Presentation>& presentation() const { return presented; }

private:
    struct Panel {
        platform::FormWindow& window;
        std::array<platform::Label*, 5> readouts;
        platform::TableView& table;
        platform::Label& graphcaption;
        platform::Choice& modes;
        platform::GraphView& graph;
    };

    void show(bool shown);
    void makepanel();
    void namepanel();
    void update();

    platform::Toggle* box = nullptr;
    Reading reading;
    Mode mode = Mode::amplitude;
    Hidden hidden;
    std::optional<Panel> panel;
    std::optional<Presentation> presented;
};

}  // namespace fresnel
