#pragma once

#include <array>
#include <optional>
#include <vector>

#include "app/features.h"
#include "fresnel/reading.h"
#include "lab/presentation.h"
#include "lab/trials.h"

namespace lab {

// The lab: pupils record trials of the angles the program shows, in a table
// and on a graph of sin θ₁ against sin θ₂ whose line through the origin
// measures n2/n1; the table copied for a spreadsheet, saved as CSV, printed
// with the graph. A switch among the lesson tools opens its panel; its
// record command has a key.
class Feature final : public app::Feature {
public:
    explicit Feature(app::Features& features);

    void loaded() override;
    void changed(app::Event event, const app::Snapshot& snapshot) override;
    void retranslate() override;
    // The trials and their graph while the panel is shown.
    std::vector<platform::Table> printed() const override;
    std::vector<platform::Graph> printedgraphs() const override;
    // x: the panel shown.
    void writesetup(app::Setup& setup) const override;
    app::Apply readsetup(app::Setup& setup) override;

    // Records the trial the read-outs show now; none while θ₂ is the pupils'
    // to predict.
    std::optional<Trial> record();
    const std::vector<Trial>& trials() const { return list; }
    Fit fit() const { return fitof(list); }
    // What the panel shows.
    Presentation presentation() const;

private:
    enum Action { recordit, remove, clear, copy, save, print };
    struct Panel {
        platform::FormWindow& window;
        std::array<platform::Button*, 6> buttons;
        platform::Label& fitline;
        platform::TableView& table;
        platform::GraphView& graph;
    };

    void makepanel();
    void namepanel();
    void show(bool shown);
    void update();
    void act(Action action);

    platform::Toggle* box = nullptr;
    std::optional<Panel> panel;
    std::vector<Trial> list;
    fresnel::Reading reading;
    bool mystery = false;
    bool hidden = false;  // θ₂ is yet to be predicted
};

}  // namespace lab
