#pragma once

#include <vector>

#include "platform/recording.h"

namespace testing_support {

// The rays of one diagram, told apart by where they end: incident rays at the
// top edge to the left of their boundary point, reflected ones to the right,
// refracted ones at the bottom edge.
struct Diagram {
    std::vector<platform::Op> incident;
    std::vector<platform::Op> refracted;
    std::vector<platform::Op> reflected;
};

enum class Ray { incident, refracted, reflected };

inline Ray classify(const platform::Op& op, float top) {
    if (op.y2 == 0 && op.y1 != 0) {
        return Ray::refracted;
    }
    return op.y2 == top && op.x2 > op.x1 ? Ray::reflected : Ray::incident;
}

// Splits uncoloured lines into diagrams: a new one starts at a clear, or at an
// incident ray that follows the rays of the one before.
inline std::vector<Diagram> diagrams(const std::vector<platform::Op>& ops, float top) {
    std::vector<Diagram> out;
    bool fresh = true;
    for (const auto& op : ops) {
        if (op.kind == platform::Op::Kind::cls) {
            fresh = true;
            continue;
        }
        if (op.kind != platform::Op::Kind::line || op.colour) {
            continue;
        }
        const Ray ray = classify(op, top);
        if (fresh || (ray == Ray::incident &&
                      (!out.back().refracted.empty() || !out.back().reflected.empty()))) {
            out.emplace_back();
            fresh = false;
        }
        auto& d = out.back();
        (ray == Ray::incident    ? d.incident
         : ray == Ray::refracted ? d.refracted
                                 : d.reflected)
            .push_back(op);
    }
    return out;
}

}  // namespace testing_support
