#pragma once

#include <functional>

#include "app/features.h"

// The angles feature as this one uses it: whether the normal and angles are
// shown, and word when that changes. Goes when angles/feature.h is merged.
namespace angles {

class Feature : public app::Feature {
public:
    virtual bool shown() const = 0;
    virtual void watch(std::function<void(bool)> watcher) = 0;
};

}  // namespace angles
