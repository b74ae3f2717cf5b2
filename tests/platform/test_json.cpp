// The one serializer between the program and the page's script: whatever it
// is given, the page's JSON.parse must read back what was meant.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/json.h"

namespace {

using platform::Json;

// Builds a fresh Json holding a single string value, so the result is that string's JSON text,
// quotes included.
std::string jsonof(std::string_view text) {
    return Json().string(text).text();
}

// Each end closes the innermost open object or array. The builder places commas between members
// and colons after keys with no call for them, so an empty array comes out as [].
TEST(Json, NestsObjectsAndArraysWithCommasBetweenTheirMembers) {
    Json json;
    json.object()
        .key("kind")
        .string("label")
        .key("lines")
        .array()
        .string("a")
        .string("b")
        .end()
        .key("box")
        .object()
        .key("left")
        .number(1.5)
        .end()
        .key("empty")
        .array()
        .end()
        .key("shown")
        .boolean(false)
        .key("none")
        .null()
        .end();
    EXPECT_EQ(json.text(), R"({"kind":"label","lines":["a","b"],"box":{"left":1.5},"empty":[],)"
                           R"("shown":false,"none":null})");
}

// Quote, backslash, newline, tab and return get short escapes. NUL, 0x07 and 0x7F get backslash-u
// with four upper-case hex digits. The NUL case needs the length-taking string constructor to keep
// that byte. Non-ASCII text and the slash in </script> pass through as written.
TEST(Json, EscapesWhatWouldEndOrBreakAString) {
    const struct {
        std::string text;
        std::string json;
    } cases[] = {
        {"say \"θ₁\"", R"("say \"θ₁\"")"},
        {"back\\slash", R"("back\\slash")"},
        {"two\nlines\tand\rreturn", R"("two\nlines\tand\rreturn")"},
        {std::string("nul\0here", 8), R"("nul\u0000here")"},
        {"bell\x07 and delete\x7F", R"("bell\u0007 and delete\u007F")"},
        {"</script>", R"("</script>")"},
    };
    for (const auto& c : cases) EXPECT_EQ(jsonof(c.text), c.json) << c.text;
}

// Each byte that cannot start or continue a valid sequence becomes its own U+FFFD, so the
// three-byte surrogate gives three replacements. A whole four-byte character is copied unchanged.
TEST(Json, TextThatIsNotUtf8BecomesReplacementCharacters) {
    const struct {
        std::string text;
        std::string json;
    } cases[] = {
        {"\xFF\xFE", "\"\uFFFD\uFFFD\""},
        {"a\xC3", "\"a\uFFFD\""},                              // cut short at the end
        {"\xC0\xAF", "\"\uFFFD\uFFFD\""},                      // overlong '/'
        {"\xED\xA0\x80", "\"\uFFFD\uFFFD\uFFFD\""},            // a surrogate
        {"\xF4\x90\x80\x80", "\"\uFFFD\uFFFD\uFFFD\uFFFD\""},  // beyond U+10FFFF
        {"ok \xF0\x9F\x99\x82", "\"ok \xF0\x9F\x99\x82\""},    // four bytes, whole
    };
    for (const auto& c : cases) EXPECT_EQ(jsonof(c.text), c.json);
}

TEST(Json, NumbersReadBackExactlyAndWhatIsNoNumberIsNull) {
    // Numbers get enough digits to read back as the same double, which for 0.1 means 17
    // significant digits. -0.0 loses its sign, and whole values carry no point.
    EXPECT_EQ(Json().number(0.1).text(), "0.10000000000000001");
    EXPECT_EQ(std::stod(Json().number(1.0 / 3).text()), 1.0 / 3);
    EXPECT_EQ(Json().number(-0.0).text(), "0");
    EXPECT_EQ(Json().number(300).text(), "300");
    // Infinity and NaN have no JSON form and become null. Inside an array the comma before the
    // null is still written.
    EXPECT_EQ(Json().number(std::numeric_limits<double>::infinity()).text(), "null");
    EXPECT_EQ(Json().number(std::nan("")).text(), "null");
    EXPECT_EQ(Json().array().number(1).number(std::nan("")).end().text(), "[1,null]");
}

}  // namespace
