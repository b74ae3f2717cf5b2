#pragma once

#include <string>
#include <vector>

#include "app/features.h"
#include "rays/diagram.h"

namespace projector {

// The picture full screen, for a projector: there the arrow keys move the
// angle (left, right) and the ratio (down, up) by one as their scroll bars'
// own keys would, Escape returns, and the read-outs stand in a corner of the
// picture.
class Feature final : public app::Feature {
public:
    explicit Feature(app::Features& features);

    void loaded() override;
    void changed(app::Event event, const app::Snapshot& snapshot) override;
    void retranslate() override;

    // The read-outs of the last event, in the chosen language.
    std::vector<std::string> lines() const;
    // The corner it draws them in, over the picture.
    const platform::Layer& layer() const { return corner; }

private:
    class Corner final : public platform::Layer {
    public:
        explicit Corner(const Feature& feature) : feature(feature) {}
        platform::Scene scene(const platform::View& view) const override;

    private:
        const Feature& feature;
    };
    // A command on a key that acts only full screen.
    void addkey(const char* name, const char* key, platform::Handler run);

    app::Program& program;
    platform::Toolkit& toolkit;
    Corner corner{*this};
    rays::Readouts readouts;
    bool mystery = false;
};

}  // namespace projector
