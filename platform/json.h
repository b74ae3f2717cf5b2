#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// JSON text, written as it goes: values, and the members of objects and the
// items of arrays in order. Text that is not UTF-8 becomes U+FFFD, control
// characters are escaped, and numbers that are not finite are null, so the
// result always parses.
class Json {
public:
    Json& null();
    Json& boolean(bool value);
    Json& number(double value);
    Json& string(std::string_view value);
    Json& object();
    Json& array();
    // Ends the innermost open object or array.
    Json& end();
    // The next value is the member of that name.
    Json& key(std::string_view name);

    // The text so far: whole once every object and array is ended.
    const std::string& text() const { return out; }

private:
    void next();
    void quote(std::string_view value);

    std::string out;
    struct Open {
        char closer;
        bool filled;  // holds a value yet
    };
    std::vector<Open> open;
    bool afterkey = false;
};

}  // namespace platform
