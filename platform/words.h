#pragma once

namespace platform {

constexpr const char* translatable(const char* /*context*/, const char* source) {
    return source;
}

}  // namespace platform
