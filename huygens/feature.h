#pragma once

#include <optional>

#include "angles/feature.h"
#include "app/drawn.h"
#include "app/features.h"
#include "huygens/figure.h"
#include "optics/state.h"
#include "platform/controls.h"

namespace huygens {

// The check box among the lesson tools, the figure over the picture, the
// numbers in the controls window, the arrowheads on the rays while the
// normal and angles are shown, and the command that walks the stopped
// animation one step at a time.
class Feature final : public app::Feature {
public:
    // After the angles feature, whose normal and angles bring the arrowheads.
    explicit Feature(app::Features& features);

    void loaded() override;
    void changed(app::Event event, const app::Snapshot& snapshot) override;
    void retranslate() override;

    // What the figure shows now.
    const Figure& figure() const { return layer.figure; }
    // The layer it is drawn in, by which a front end finds its overlay.
    const platform::Layer& figurelayer() const { return layer; }

private:
    class Layer final : public platform::Layer {
    public:
        platform::Scene scene(const platform::View& view) const override {
            return sceneof(figure, view);
        }
        Figure figure;
    };

    void show();
    // How far the figure has grown with the fronts the last step drew.
    double grown(const Construction& c) const;

    app::Program& program;
    platform::Toolkit& toolkit;
    const angles::Feature* marks = nullptr;  // the normal and angles, if this run has them
    platform::Toggle* box = nullptr;
    platform::Label* numberlines = nullptr;
    platform::Button* step = nullptr;
    Layer layer;
    // The last picture.
    std::optional<app::Drawn> drawn;
    optics::State state;
    int n1overn2 = 0;
    bool continuous = false;
};

}  // namespace huygens
