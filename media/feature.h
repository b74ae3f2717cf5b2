#pragma once

#include <optional>

#include "app/features.h"
#include "optics/media.h"

namespace media {

// The list of common media, which sets the ratio and follows it whatever set
// it, their refractive indices, and the swap of upper and lower medium.
class Feature final : public app::Feature {
public:
    explicit Feature(app::Features& features);

    void loaded() override;
    void changed(app::Event event, const app::Snapshot& snapshot) override;
    void retranslate() override;

private:
    void show();
    void swapmedia();
    // The list's next pair, as if chosen there.
    void nextpair();
    // The media the list shows: those the program computes with.
    std::optional<optics::MediaPair> shown() const;
    void settexts();

    platform::Label* listcaption = nullptr;
    platform::List* list = nullptr;
    platform::Label* indices = nullptr;
    platform::Button* swap = nullptr;
    optics::MediaSwap swapper;
};

}  // namespace media
