#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "angles/marks.h"
#include "app/features.h"

namespace angles {

// The check box among the lesson tools and, while it is ticked, the normal
// and the angles of the last picture over it.
class Feature final : public app::Feature {
public:
    explicit Feature(app::Features& features);

    void loaded() override;
    void changed(app::Event event, const app::Snapshot& snapshot) override;
    void retranslate() override;
    // k: the normal and the angles shown.
    void writesetup(app::Setup& setup) const override;
    app::Apply readsetup(app::Setup& setup) override;

    // Whether the user asked for the normal and the angles.
    bool shown() const;
    // What they show over a picture of that view: nothing while not shown.
    platform::Scene scene(const platform::View& view) const { return overlay.scene(view); }
    // Told whenever the user shows or hides them.
    void watch(std::function<void(bool shown)> watcher);
    // What it draws over the picture.
    const platform::Layer& layer() const { return overlay; }

private:
    class Overlay final : public platform::Layer {
    public:
        platform::Scene scene(const platform::View& view) const override;
        std::optional<Marked> marked;  // none: nothing drawn
    };
    void show();

    platform::Toggle* box = nullptr;
    Overlay overlay;
    // The last picture, shown or not.
    std::optional<Marked> last;
    std::vector<std::function<void(bool)>> watchers;
};

}  // namespace angles
