#pragma once

#include <optional>

#include "angles/feature.h"
#include "app/drawn.h"
#include "app/features.h"
#include "huygens/figure.h"
#include "optics/state.h"
#include "platform/controls.h"
#include "projector/feature.h"

namespace huygens {

// The check box among the lesson tools, the figure over the picture, the
// numbers in the controls window, the arrowheads on the rays while the
// normal and angles are shown, and the command that walks the stopped
// animation one step at a time.
class Feature final : public app::Feature {
public:
    // After the angles feature, whose normal and angles bring the arrowheads;
    // the projector's read-outs and hint, drawn over the figure, it keeps its
    // words off.
    explicit Feature(app::Features& features);

    void loaded() override;
    void changed(app::Event event, const app::Snapshot& snapshot) override;
    void retranslate() override;
    // h: the construction shown.
    void writesetup(app::Setup& setup) const override;
    app::Apply readsetup(app::Setup& setup) override;

    // What the figure shows now.
    const Figure& figure() const { return layer.figure; }
    // The layer it is drawn in, by which a front end finds its overlay.
    const platform::Layer& figurelayer() const { return layer; }

private:
    class Layer final : public platform::Layer {
    public:
        explicit Layer(const Feature& feature) : feature(feature) {}
        platform::Scene scene(const platform::View& view) const override {
            return sceneof(figure, view, feature.beside(view));
        }
        Figure figure;

    private:
        const Feature& feature;
    };
    // What the layers beside show over a picture of that view.
    Beside beside(const platform::View& view) const;

    void show();
    // How far the figure has grown with the fronts the last step drew.
    double grown(const Construction& c) const;

    const angles::Feature* marks = nullptr;   // the normal and angles, if this run has them
    projector::Feature* projector = nullptr;  // made after this one
    platform::Toggle* box = nullptr;
    platform::Label* numberlines = nullptr;
    platform::Button* step = nullptr;
    Layer layer{*this};
    // The last picture.
    std::optional<app::Drawn> drawn;
    optics::State state;
    int n1overn2 = 0;
    bool mystery = false;
    bool continuous = false;
};

}  // namespace huygens
