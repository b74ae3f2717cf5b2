#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace app {
class Features;
class Program;
}  // namespace app
namespace platform {
class RecordingToolkit;
}

namespace trace {

// Input a trace refuses, with the message it gives for it.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The program's start-up and handlers against the recording toolkit, driven
// line by line by a script; every drawing operation and read-out goes to out.
class Trace {
public:
    // unwritable: the refusal when out stops taking what is printed.
    explicit Trace(std::ostream& out, std::string unwritable = "the output could not be written");
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // One line of a script, checked whole before any of it runs. False when
    // the script asks to stop; throws Refused for input it cannot mean, and
    // as soon as out fails, between two ticks if need be.
    bool line(std::string_view text);

private:
    class Words;
    // What a checked line does; false to stop.
    using Action = std::function<bool()>;
    Action parse(std::string_view command, Words& words);
    void written() const;
    void readouts();
    void state() const;
    void fresnel(double theta1);
    bool started() const { return program != nullptr; }

    std::ostream& out;
    std::string unwritable;
    int screenwidth = 1024;
    int screenheight = 768;
    std::string decimalmark = ".";
    std::unique_ptr<platform::RecordingToolkit> toolkit;
    std::unique_ptr<app::Program> program;
    // Every feature, as the program runs with them; they draw nothing a
    // trace prints until a script asks for them.
    std::unique_ptr<app::Features> features;
};

// The most the page takes back from runscript: 64 MiB of text, far below
// the longest string a browser holds (V8's 2^29 - 24 UTF-16 units, 2^28 - 16
// on 32-bit builds) and small beside the page's heap of at most 2 GiB, which
// holds half as much again while the text grows. The default screen's trace
// passes it after some 6,400 ticks, a few seconds' work at most.
inline constexpr std::size_t pageoutput = std::size_t{64} << 20;

// A whole script on a fresh state: what it prints, up to the end of the
// script or its "menu end". Throws Refused as Trace does, and as soon as the
// output would be longer than limit bytes.
std::string runscript(std::string_view script, std::size_t limit);

}  // namespace trace
