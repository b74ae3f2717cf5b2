#pragma once

#include <string>
#include <utility>

#include "platform/controls.h"

namespace app {

// A read-out that can be veiled: while veiled its label is hidden and shows
// only the mask, whatever is written to it; unveiled, it shows what was
// written last.
class Veiled final : public platform::Label {
public:
    Veiled(platform::Label& label, std::string mask)
        : label(label), mask(std::move(mask)), written(label.caption()), shown(label.visible()) {}
    std::string caption() const override { return written; }
    void setcaption(const std::string& caption) override {
        written = caption;
        spoken.clear();
        if (!veiled) label.setcaption(written);
    }
    void setspoken(const std::string& heard) override {
        spoken = heard;
        if (!veiled) label.setspoken(spoken);
    }
    bool visible() const override { return shown; }
    void setvisible(bool visible) override {
        shown = visible;
        if (!veiled) label.setvisible(shown);
    }
    void veil(bool on) {
        if (on == veiled) return;
        veiled = on;
        label.setcaption(veiled ? mask : written);
        if (!veiled && !spoken.empty()) label.setspoken(spoken);
        label.setvisible(!veiled && shown);
    }

private:
    platform::Label& label;
    std::string mask;
    std::string written;
    std::string spoken;
    bool shown;
    bool veiled = false;
};

}  // namespace app
