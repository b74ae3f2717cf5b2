#pragma once

#include "app/features.h"
#include "rays/diagram.h"

namespace pictures {

// The picture with what is drawn over it: copied, saved to a file or printed
// with the read-outs and the tables the other features show under it.
class Feature final : public app::Feature {
public:
    explicit Feature(app::Features& features);

    void loaded() override;
    void changed(app::Event event, const app::Snapshot& snapshot) override;
    void retranslate() override;

    // The printed page: the read-outs, then the features' tables and graphs.
    platform::Printout printout() const;

private:
    rays::Readouts readouts;
    bool mystery = false;
};

}  // namespace pictures
