// The script interpreter behind wavetrace and the page's wavebend.trace.

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "trace/trace.h"

namespace {

// The largest size_t as an output limit, so runscript never refuses for length.
constexpr std::size_t unlimited = std::numeric_limits<std::size_t>::max();

// The refusal of a script's last line, after the lines before it ran; the
// output must be what those lines printed, so that nothing of it ran.
std::string refusal(const std::string& before, const std::string& last) {
    std::ostringstream out;
    trace::Trace trace(out);
    std::istringstream lines(before);
    // The lines before run normally. A refusal among them is not caught here and fails the test as
    // an exception.
    for (std::string text; std::getline(lines, text);) {
        trace.line(text);
    }
    // The output so far. If the last line's refusal left the output longer than this, part of that
    // line ran.
    const std::string printed = out.str();
    try {
        trace.line(last);
    } catch (const trace::Refused& refused) {
        EXPECT_EQ(out.str().size(), printed.size()) << last << ": some of it ran";
        return refused.what();
    }
    // Matches no expected message, so a line that should have been refused fails the comparison.
    return "(taken)";
}

// Most cases put extra words after an otherwise valid command. The refusal must come before the
// valid part acts; for example, tick 300000 must print nothing.
TEST(Trace, ChecksTheWholeLineBeforeAnyOfItRuns) {
    struct Case {
        const char* before;
        const char* line;
        const char* message;
    };
    const Case cases[] = {
        {"start", "menu end xyz", "'menu' takes no more than that: 'xyz'"},
        // A minute of ticks if they ran first.
        {"start", "tick 300000 junk", "'tick' takes no more than that: 'junk'"},
        {"start", "tick 5 6", "'tick' takes no more than that: '6'"},
        {"", "start now", "'start' takes no more than that: 'now'"},
        {"start", "angle 45 46", "'angle' takes no more than that: '46'"},
        {"start", "ratio 67 x", "'ratio' takes no more than that: 'x'"},
        {"start", "reflected 1 1", "'reflected' takes no more than that: '1'"},
        {"start", "readouts all", "'readouts' takes no more than that: 'all'"},
        {"start", "state x", "'state' takes no more than that: 'x'"},
        {"start", "fresnel 45 46", "'fresnel' takes no more than that: '46'"},
        {"start", "huygens 40 41", "'huygens' takes no more than that: '41'"},
        {"", "screen 800 600 1", "'screen' takes no more than that: '1'"},
        {"", "locale el_GR x", "'locale' takes no more than that: 'x'"},
        // The refusals a line had before, unchanged.
        {"start", "screen 800 600", "'screen' comes before 'start'"},
        {"start", "start", "'start' comes once"},
        {"", "tick 5 junk", "'tick' before 'start'"},
        {"start", "tick 5x", "'tick' needs a whole number from 0 to 10000000, not '5x'"},
        {"start", "menu fly", "unknown menu command 'fly'"},
        {"start", "fly", "unknown command 'fly'"},
        {"", "screen 800", "'screen' needs a whole number from 1 to 100000"},
        {"start", "record 1", "'record' takes no more than that: '1'"},
        {"start", "fit all", "'fit' takes no more than that: 'all'"},
        {"start", "mystery 2", "'mystery' needs a whole number from 0 to 1, not '2'"},
        {"start", "mystery", "'mystery' needs a whole number from 0 to 1"},
        {"", "mystery 1", "'mystery' before 'start'"},
        {"", "setup a=40", "'setup' before 'start'"},
        {"start", "setup a=40 k=1", "'setup' takes no more than that: 'k=1'"},
        {"start", "setup a=91", "'setup': 'a' needs a whole number from 1 to 90, not '91'"},
        {"start", "setup z=1", "'setup': unknown key 'z'"},
        {"start", "setup q=abcd", "'setup': 'q' is not a mystery this program wrote: 'abcd'"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusal(c.before, c.line), c.message) << c.line;
    }
}

TEST(Trace, CommentsAndWhiteSpaceAreNotWords) {
    // The same script in plain form. Tabs, vertical tabs, form feeds, CR, blank lines and '#'
    // comments, even with no space before '#', must give byte-identical output.
    const std::string plain = trace::runscript("start\ntick 2\nangle 40\n", unlimited);
    EXPECT_EQ(
        trace::runscript("\t start  # begin\r\n\ntick\v2\f\r\nangle 40# more\n# end", unlimited),
        plain);
}

TEST(Trace, QuotesAtMostFortyCharactersOfBadInput) {
    const std::string theta = "θ";
    const auto repeated = [](const std::string& text, int count) {
        std::string out;
        for (int i = 0; i < count; ++i) out += text;
        return out;
    };
    struct Case {
        std::string word;
        std::string quoted;
    };
    // With a 40-character limit, 39 x's plus an escape make 40 and are quoted whole, with the
    // escape written \x1B. Forty x's plus an escape make 41, so the quote is cut after the x's.
    const Case cases[] = {
        {repeated("7", 40), "'" + repeated("7", 40) + "'"},
        {repeated("7", 41), "'" + repeated("7", 40) + "'..."},
        // Characters, not bytes, and an escape is one of them.
        {repeated(theta, 41), "'" + repeated(theta, 40) + "'..."},
        {repeated("x", 39) + "\x1b", "'" + repeated("x", 39) + "\\x1B'"},
        {repeated("x", 40) + "\x1b", "'" + repeated("x", 40) + "'..."},
    };
    for (const Case& c : cases) {
        // Each word is given as an angle, so the quoted part of the refusal is exactly the word as
        // shown.
        EXPECT_EQ(refusal("start", "angle " + c.word),
                  "'angle' needs a whole number from 1 to 90, not " + c.quoted);
    }
}

// Only the lines a script prints beyond the drawing.
std::string said(const std::string& script) {
    // Drops the drawing, meaning lines starting "line " and the "cls" line, and keeps everything
    // else with its newline.
    const std::string out = trace::runscript(script, unlimited);
    std::string kept;
    std::size_t at = 0;
    while (at < out.size()) {
        const std::size_t end = out.find('\n', at);
        const std::string line = out.substr(at, end - at);
        if (line.rfind("line ", 0) != 0 && line != "cls") kept += line + "\n";
        at = end + 1;
    }
    return kept;
}

TEST(Trace, TrialsAndTheirFit) {
    // With no records, fit reports zero trials and no slope.
    EXPECT_EQ(said("start\nfit\n"), "fit trials=0 slope=none\n");
    const std::string out =
        said("start\nangle 30\nrecord\noption beyond 1\nratio 67\nangle 60\nrecord\nfit\n");
    // θ₁ 30 at n 1.5: sin θ₂ = 1/3 exactly; at 60 over 0.67, total reflection.
    EXPECT_EQ(out,
              "trial n=1 theta1=30 theta2=19.4712206 sin1=0.5 sin2=0.333333333 R=0.041522626 "
              "T=0.958477374\n"
              "trial n=2 theta1=60 theta2=none sin1=0.866025404 sin2=none R=1 T=0\n"
              "fit trials=1 slope=1.5\n");
    // A prediction to make first: nothing recorded.
    EXPECT_EQ(said("start\nsetup t=1\nrecord\nfit\n"), "trial none\nfit trials=0 slope=none\n");
}

TEST(Trace, AMysteryHidesTheRatioFromTheReadouts) {
    // Without a mystery, the ratio and Label5 both show.
    const std::string shown = said("start\nratio 67\nangle 20\nreadouts\n");
    ASSERT_NE(shown.find("n2/n1 = 0.67"), std::string::npos) << shown;
    ASSERT_NE(shown.find("readout Label5 visible"), std::string::npos) << shown;
    // With a mystery, Label4 and Label5 are hidden and read "?", and neither number appears
    // anywhere in the output.
    const std::string hidden = said("start\nratio 67\nmystery 1\nangle 20\nreadouts\n");
    EXPECT_NE(hidden.find("readout Label4 hidden ?\n"), std::string::npos) << hidden;
    EXPECT_NE(hidden.find("readout Label5 hidden ?\n"), std::string::npos) << hidden;
    EXPECT_EQ(hidden.find("0.67"), std::string::npos) << hidden;
    EXPECT_EQ(hidden.find("42.07"), std::string::npos) << hidden;
    // Off again, the read-outs are what they would have been.
    EXPECT_EQ(said("start\nratio 67\nmystery 1\nangle 20\nmystery 0\nreadouts\n"),
              said("start\nratio 67\nangle 20\noption energy 1\noption energy 0\nreadouts\n"));
}

TEST(Trace, ASetupPrintedAndApplied) {
    // With nothing changed from the start, setup prints a bare "setup".
    EXPECT_EQ(said("start\nsetup\n"), "setup\n");
    // The keys print in the order a, m, o, whatever order the commands came in.
    EXPECT_EQ(said("start\nangle 40\noption energy 1\nmedia air water\nsetup\n"),
              "setup a=40,m=air-water,o=e\n");
    const std::string applied = said("start\nsetup a=40,m=air-water,o=e\nsetup\nreadouts\n");
    EXPECT_EQ(applied.substr(0, applied.find('\n') + 1), "setup a=40,m=air-water,o=e\n");
    // The second script's first line is the same printed set-up, so cutting the length of
    // applied's first line leaves just its read-outs.
    EXPECT_EQ(said("start\nsetup a=40,m=air-water,o=e\nreadouts\n"),
              said("start\nsetup a=40,m=air-water,o=e\nsetup\nreadouts\n")
                  .substr(applied.find('\n') + 1));
}

// The line of "fresnel A" with A written as given.
std::string fresnelline(const std::string& angle) {
    // Keeps everything from the last "fresnel " to the end.
    const std::string out = trace::runscript("start\nfresnel " + angle + "\n", unlimited);
    return out.substr(out.rfind("fresnel "));
}

TEST(Trace, MinusZeroIsZero) {
    const std::string zero = fresnelline("0");
    ASSERT_NE(zero.find(" theta1=0 "), std::string::npos) << zero;
    // Each way of writing negative zero must print exactly the same line as "0", including
    // theta1=0.
    for (const char* angle : {"-0", "-0.0", "-0e5"}) {
        EXPECT_EQ(fresnelline(angle), zero) << angle;
    }
}

TEST(Trace, OutputUpToItsLimitAndNotAByteMore) {
    // A script long enough to print more than 1000 bytes.
    const std::string script = "start\ntick 20\nangle 40\nreadouts\nstate\n";
    const std::string whole = trace::runscript(script, unlimited);
    ASSERT_GT(whole.size(), 1000U);
    // A limit equal to the output size is accepted. One byte less is refused, and the message
    // names that limit.
    EXPECT_EQ(trace::runscript(script, whole.size()), whole);
    try {
        trace::runscript(script, whole.size() - 1);
        ADD_FAILURE() << "one byte over the limit was taken";
    } catch (const trace::Refused& refused) {
        EXPECT_EQ(std::string(refused.what()),
                  "the output would be longer than " + std::to_string(whole.size() - 1) + " bytes");
    }
    // Refused, not run to the end first: ten million ticks take minutes.
    EXPECT_THROW(trace::runscript("start\ntick 10000000\n", whole.size()), trace::Refused);
    // pageoutput also refuses the ten million ticks.
    EXPECT_THROW(trace::runscript("start\ntick 10000000\n", trace::pageoutput), trace::Refused);
}

// Takes room bytes, then fails every write until it is given more.
class Room final : public std::streambuf {
public:
    // room is the total number of bytes text may hold. A write that does not fit whole stores
    // nothing and returns 0, which the ostream treats as a failure. overflow sends single
    // characters through the same check.
    explicit Room(std::size_t room) : room(room) {}
    std::string text;
    std::size_t room;

protected:
    std::streamsize xsputn(const char* data, std::streamsize size) override {
        if (static_cast<std::size_t>(size) > room - text.size()) return 0;
        text.append(data, static_cast<std::size_t>(size));
        return size;
    }
    int_type overflow(int_type c) override {
        const char one = traits_type::to_char_type(c);
        return xsputn(&one, 1) == 1 ? c : traits_type::eof();
    }
};

// The state line after a script.
std::string stateafter(const std::string& script) {
    // Appends a state command and keeps only its line.
    const std::string out = trace::runscript(script + "state\n", unlimited);
    return out.substr(out.rfind("state "));
}

TEST(Trace, AFailedOutputStopsTheTicksAtOnce) {
    // The bytes that start prints. Room is sized to exactly this, so start fits and the first
    // tick's output does not.
    const std::size_t started = trace::runscript("start\n", unlimited).size();
    Room room(started);
    std::ostream out(&room);
    // The second argument is the refusal message given when a write to out fails.
    trace::Trace trace(out, "no room");
    trace.line("start");
    ASSERT_EQ(room.text.size(), started);
    try {
        trace.line("tick 1000");
        ADD_FAILURE() << "the ticks ran on a failed output";
    } catch (const trace::Refused& refused) {
        EXPECT_EQ(std::string(refused.what()), "no room");
    }
    // The first tick failed to print, and no tick ran after it.
    room.room = std::numeric_limits<std::size_t>::max();
    // Clears the stream's failure flags so that writes work again now that the room is unlimited.
    out.clear();
    const std::size_t before = room.text.size();
    trace.line("state");
    // The state must match a script with a single tick, not one with 1000.
    EXPECT_EQ(room.text.substr(before), stateafter("start\ntick 1\n"));
}

}  // namespace
