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
        if (!veiled) label.setcaption(written);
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
        label.setvisible(!veiled && shown);
    }

private:
    platform::Label& label;
    std::string mask;
    std::string written;
    bool shown;
    bool veiled = false;
};

}  // namespace app
