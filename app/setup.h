#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Toolkit;
}

namespace app {

class Program;

// A lesson's whole set-up in one short line of text that travels in a link:
// key=value pairs joined by commas ("a=40,m=air-glass,k=1"), keys of
// lower-case Latin letters, values of those, digits and '-'. A key left out
// stands for its start-up value, so a set-up written holds only what differs
// from the start.
//
// Read, each part takes its keys and checks their values; the first thing
// amiss is the set-up's refusal, in plain words, and the checks go on with
// start-up values so that nothing needs to stop them.
class Setup {
public:
    static constexpr std::size_t longest = 200;

    Setup() = default;
    // Refuses a text longer than `longest`, with characters beyond the
    // set-up's own, with a pair that is not key=value, or with a key twice.
    static Setup read(std::string_view text);

    // The value of key, taken by the part that knows it; none when left out.
    std::optional<std::string> take(std::string_view key);
    bool has(std::string_view key) const;
    // Takes key: a whole number from min to max, digits only; start when
    // left out or refused.
    int number(std::string_view key, int min, int max, int start);
    // Takes key: 1 or 0; false when left out or refused.
    bool flag(std::string_view key);
    // Takes key: one of the words, by its place among them; none when left
    // out or refused.
    std::optional<std::size_t> word(std::string_view key,
                                    const std::vector<std::string_view>& words);
    // The first refusal stands.
    void refuse(const std::string& message);
    const std::string& refusal() const { return refused; }
    // Refuses the first key no part took.
    void alltaken();

    // Written in the order put.
    void put(std::string key, std::string value);
    std::string text() const;

private:
    struct Pair {
        std::string key;
        std::string value;
        bool taken = false;
    };
    std::vector<Pair> pairs;
    std::string refused;
};

// What sets a checked part of a set-up; empty for nothing to set.
using Apply = std::function<void()>;

// A set-up checked whole: what applies it, or why it was refused.
struct Checked {
    Apply apply;
    std::string refusal;  // empty for none
};

// The program's own part: the angle (a), the ratio's bar (r) or the media
// (m), the reflected wave (w) and the language (l), left out where it is
// the user's own choice. The ratio and the media are left out in a mystery,
// whose own key holds them.
void writeprogram(Setup& setup, const Program& program, const platform::Toolkit& toolkit);
struct ProgramApply {
    Apply first;  // the language, the ratio or the media, the reflected wave
    Apply last;   // the angle, settled: after every feature's part
};
ProgramApply readprogram(Setup& setup, Program& program, platform::Toolkit& toolkit);

}  // namespace app
