/*
 * Checks the help feature's F1 command "voitheia" against the recording toolkit. The Lesson
 * fixture adds the feature and starts. speak() swaps in a map of translated words, and an empty
 * map returns to Greek. Greek, and any language the guide has no part for, shows the whole guide.
 * English shows only its own part under its own heading. A change of language rewrites a guide
 * that is already open without showing it again. The last tests check that the guide's Markdown
 * became HTML and that help::guidein picks a part by its name and escapes the title.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>

#include "featured.h"
#include "help/feature.h"
#include "help/guide.h"

namespace {

using testing_support::Featured;

// The translation of "Ελληνικά" acts as the language's name, and the tests below match it against
// the guide's part names; the other entries translate captions and identity texts.
const std::map<std::string, std::string> english{
    {"Ελληνικά", "English"},
    {"ΒΟΗΘΕΙΑ", "HELP"},
    {"Βοήθεια", "Help"},
    {"Οδηγός χρήσης του προγράμματος", "The program's user guide"},
    {"ΟΔΗΓΟΣ ΧΡΗΣΗΣ", "USER GUIDE"},
};

// The feature is added before start(), and its address is kept so a test can compare the shown
// document with help->document().
struct Lesson : Featured {
    Lesson() {
        help = &features.add<help::Feature>();
        start();
    }
    // F1, and what it showed.
    const platform::RecordingToolkit::Document& f1() {
        // A false return fails the test, but the document is still returned, so later checks
        // report on whatever it holds.
        EXPECT_TRUE(toolkit.command("voitheia"));
        return toolkit.document();
    }
    // Points into the object owned by features; null only until the constructor runs.
    help::Feature* help = nullptr;
};

// Overlapping matches count, because each search resumes one character after the last hit:
// count("aaa", "aa") is 2.
std::size_t count(const std::string& text, const std::string& part) {
    std::size_t n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// What a reader sees of the HTML: its text without the tags.
std::string shown(const std::string& html) {
    // Strips everything from each '<' to the next '>'; entities such as &amp; stay as they are.
    return std::regex_replace(html, std::regex("<[^>]*>"), "");
}

// The caption follows the language: Greek by default, HELP with the English map, and Greek again
// after an empty map.
TEST(Help, TheCommandInEachLanguage) {
    Lesson run;
    const platform::Command& command = run.toolkit.commandof("voitheia");
    EXPECT_EQ(command.caption, "ΒΟΗΘΕΙΑ");
    EXPECT_EQ(command.keys, "F1");
    EXPECT_FALSE(command.checkable);
    EXPECT_FALSE(command.fullscreenkeys);
    run.speak(english);
    EXPECT_EQ(run.toolkit.commandof("voitheia").caption, "HELP");
    run.speak({});
    EXPECT_EQ(run.toolkit.commandof("voitheia").caption, "ΒΟΗΘΕΙΑ");
}

TEST(Help, GreekShowsTheWholeGuideGreekFirst) {
    Lesson run;
    // shown counts how many times the document was brought up, so it is 0 before any F1.
    EXPECT_EQ(run.toolkit.document().shown, 0);
    const auto& document = run.f1();
    EXPECT_EQ(document.shown, 1);
    EXPECT_EQ(document.name, "voitheia");
    EXPECT_EQ(document.title, "ΒΟΗΘΕΙΑ");
    const platform::Identity identity = run.toolkit.identity("voitheia");
    EXPECT_EQ(identity.accessiblename, "Βοήθεια");
    EXPECT_EQ(identity.description, "Οδηγός χρήσης του προγράμματος");
    // In Greek the guide comes unchanged: a bilingual h1, then the Greek part, then the English
    // part.
    EXPECT_EQ(document.html, help::guide().whole);
    EXPECT_EQ(document.html.rfind("<h1>ΟΔΗΓΟΣ ΧΡΗΣΗΣ · USER GUIDE</h1>\n<h3>Ελληνικά</h3>\n", 0),
              0U);
    const auto greek = document.html.find("Το Wavebend ανοίγει δύο παράθυρα");
    const auto heading = document.html.find("<h3>English</h3>");
    ASSERT_NE(greek, std::string::npos);
    ASSERT_NE(heading, std::string::npos);
    EXPECT_LT(greek, heading);
    EXPECT_GT(document.html.find("Wavebend opens two windows"), heading);
    // Asked again, the same guide comes to the front.
    EXPECT_EQ(run.f1().shown, 2);
    EXPECT_EQ(run.toolkit.document().html, help::guide().whole);
}

TEST(Help, EnglishShowsItsPartAloneAndGreekTheWholeAgain) {
    Lesson run;
    run.speak(english);
    const auto& document = run.f1();
    EXPECT_EQ(document.title, "HELP");
    EXPECT_EQ(run.toolkit.identity("voitheia").accessiblename, "Help");
    EXPECT_EQ(run.toolkit.identity("voitheia").description, "The program's user guide");
    // In English the h1 is replaced by the English title alone, and the English part follows at
    // once.
    EXPECT_EQ(document.html.rfind("<h1>USER GUIDE</h1>\n<h3>English</h3>\n<p>Wavebend opens two "
                                  "windows",
                                  0),
              0U)
        << document.html.substr(0, 80);
    EXPECT_EQ(document.html.find("Το Wavebend ανοίγει"), std::string::npos);
    EXPECT_EQ(document.html.find("<h3>Ελληνικά</h3>"), std::string::npos);
    // The part runs to the guide's end.
    EXPECT_TRUE(help::guide().whole.ends_with(document.html.substr(document.html.size() - 200)));
    EXPECT_EQ(document.html, run.help->document());

    // The open guide reads on in the new language without being shown again.
    const int shown = run.toolkit.document().shown;
    run.speak({});
    EXPECT_EQ(run.toolkit.document().html, help::guide().whole);
    EXPECT_EQ(run.toolkit.document().title, "ΒΟΗΘΕΙΑ");
    EXPECT_EQ(run.toolkit.document().shown, shown);
    EXPECT_EQ(run.f1().html, help::guide().whole);
}

// Speaking a language before any F1 leaves the document empty and unshown.
TEST(Help, AGuideNeverShownIsNotMadeByAChangeOfLanguage) {
    Lesson run;
    run.speak(english);
    EXPECT_EQ(run.toolkit.document().shown, 0);
    EXPECT_TRUE(run.toolkit.document().html.empty());
}

TEST(Help, ALanguageTheGuideHasNoPartForGetsTheWholeGuide) {
    Lesson run;
    // "Deutsch" matches no part, so the whole guide is shown, but the title still takes its
    // translation.
    run.speak({{"Ελληνικά", "Deutsch"}, {"ΒΟΗΘΕΙΑ", "HILFE"}});
    EXPECT_EQ(run.f1().html, help::guide().whole);
    EXPECT_EQ(run.toolkit.document().title, "HILFE");
}

// The guide's Markdown came out as HTML: headings, paragraphs, lists, bold
// and code, with none of the Markdown left for the reader to see.
TEST(Help, TheGuideIsHtmlWithNoMarkdownLeft) {
    Lesson run;
    // Taken in Greek before the switch, so both the whole guide and the English part are checked.
    const std::string whole = run.f1().html;
    run.speak(english);
    const std::string part = run.f1().html;
    for (const std::string& html : {whole, part}) {
        for (const char* tag : {"h1", "h3", "p", "ul", "li", "strong", "code"}) {
            const std::string open = "<" + std::string(tag) + ">";
            // Each tag must appear at least once, and its opening and closing forms must occur
            // equally often.
            EXPECT_GT(count(html, open), 0U) << tag;
            EXPECT_EQ(count(html, open), count(html, "</" + std::string(tag) + ">")) << tag;
        }
        EXPECT_NE(html.find("<code>wavebend --language en</code>"), std::string::npos);
        const std::string text = shown(html);
        // Once the tags are stripped, no Markdown mark may remain: backticks, bold stars, link
        // brackets, or a '#' or "- " starting a line.
        EXPECT_EQ(text.find('`'), std::string::npos);
        EXPECT_EQ(text.find("**"), std::string::npos);
        EXPECT_EQ(text.find("]("), std::string::npos);
        EXPECT_FALSE(std::regex_search(text, std::regex("(^|\n) *#")));
        EXPECT_FALSE(std::regex_search(text, std::regex("(^|\n) *- ")));
    }
    EXPECT_NE(part.find("<strong>SHOW NORMAL AND ANGLES</strong>"), std::string::npos);
    EXPECT_NE(whole.find("<strong>ΔΕΙΞΕ ΚΑΘΕΤΗ ΚΑΙ ΓΩΝΙΕΣ</strong>"), std::string::npos);
}

// A small guide built by hand: each part runs from its h3 heading up to the next one, or to the
// end.
TEST(Help, EachLanguageFindsItsPartByItsOwnName) {
    static constexpr std::string_view whole =
        "<h1>T</h1>\n<h3>Ελληνικά</h3>\n<p>α</p>\n<h3>English</h3>\n<p>e</p>\n";
    // Here english is 30 and greek is 11 (byte offsets, since the Greek letters take two bytes
    // each in UTF-8), so the Greek part is the 19 bytes between them.
    static constexpr auto english = whole.find("<h3>English");
    static constexpr auto greek = whole.find("<h3>");
    static constexpr help::Part parts[] = {{"Ελληνικά", whole.substr(greek, english - greek)},
                                           {"English", whole.substr(english)}};
    const help::Guide guide{whole, parts};
    struct Case {
        const char* language;
        const char* title;
        std::string shown;
    };
    // Only a matching part gets the title as its own h1; Greek, an unknown language and an empty
    // name all return the whole guide untouched.
    const Case cases[] = {
        {"Ελληνικά", "ΟΔΗΓΟΣ", std::string(whole)},
        {"English", "USER GUIDE", "<h1>USER GUIDE</h1>\n<h3>English</h3>\n<p>e</p>\n"},
        {"Deutsch", "HANDBUCH", std::string(whole)},
        {"", "", std::string(whole)},
        // A title is text, whatever a translation puts in it.
        {"English", "R & T <%>", "<h1>R &amp; T &lt;%&gt;</h1>\n<h3>English</h3>\n<p>e</p>\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(help::guidein(guide, c.language, c.title), c.shown) << c.language;
    }
    // Double quotes and ampersands are escaped; a single quote is left as it is.
    EXPECT_EQ(help::escaped("\"a\" & 'b'"), "&quot;a&quot; &amp; 'b'");
}

}  // namespace
