#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

#include "language/said.h"

namespace {

TEST(Filled, PutsEachValueInItsPlaceOnce) {
    struct Case {
        const char* pattern;
        std::initializer_list<std::string_view> values;
        std::string text;
    };
    const Case cases[] = {
        {"%1 of %2", {"3", "10"}, "3 of 10"},
        // A translation may turn the order round.
        {"%2: %1", {"3", "10"}, "10: 3"},
        {"%1 and %1", {"x"}, "x and x"},
        // A value is not read again for places.
        {"%1 %2", {"%2", "b"}, "%2 b"},
        // A percent sign that marks no place stays.
        {"%1 %", {"30,00"}, "30,00 %"},
        {"100%", {}, "100%"},
        {"%3", {"a", "b"}, "%3"},
        {"%0", {"a"}, "%0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(language::filled(c.pattern, c.values), c.text) << c.pattern;
    }
}

}  // namespace
