#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/features.h"
#include "platform/scene.h"
#include "rays/diagram.h"

namespace projector {

// The picture full screen, for a projector: there the arrow keys move the
// angle (left, right) and the ratio (down, up) by one as their scroll bars'
// own keys would, Escape returns, the read-outs stand in a corner of the
// picture, and "?" shows or hides a hint of the keys every feature gives.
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
    // Where the read-outs stand over a picture of that view; none while the
    // picture is in its window. What is drawn over the picture keeps off it.
    std::optional<platform::Rect> readoutarea(const platform::View& view) const;
    // Whether the hint of keys shows while the picture fills the screen.
    bool hinted() const { return hint; }
    // What it draws over a picture of that view, the read-outs and the hint:
    // the layers beneath keep their words off it.
    std::vector<platform::Rect> areas(const platform::View& view) const;
    // Told whenever those areas may have changed.
    void watch(platform::Handler watcher) { watchers.push_back(std::move(watcher)); }

private:
    class Corner final : public platform::Layer {
    public:
        explicit Corner(const Feature& feature) : feature(feature) {}
        platform::Scene scene(const platform::View& view) const override;

    private:
        const Feature& feature;
    };
    class Keys final : public platform::Layer {
    public:
        explicit Keys(const Feature& feature) : feature(feature) {}
        platform::Scene scene(const platform::View& view) const override;

    private:
        const Feature& feature;
    };
    void namekeys();
    void showhint(bool on);
    // Its layers are to be drawn again, and the layers beneath told.
    void redraw();

    Corner corner{*this};
    Keys keys{*this};
    rays::Readouts readouts;
    bool mystery = false;
    bool hint = false;
    std::vector<platform::Handler> watchers;
};

}  // namespace projector
