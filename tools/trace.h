#pragma once

#include <iosfwd>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

namespace app {
class Program;
}
namespace platform {
class RecordingToolkit;
}

namespace tools {

// Input a trace refuses, with the message it gives for it.
struct Refused : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The program's start-up and handlers against the recording toolkit, driven
// line by line by a script; every drawing operation and read-out goes to out.
class Trace {
public:
    explicit Trace(std::ostream& out);
    ~Trace();
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

    // One line of a script. False when the script asks to stop; throws
    // Refused for input it cannot mean.
    bool line(const std::string& text);

private:
    bool run(const std::string& command, std::istringstream& args);
    void readouts();
    void state() const;
    void fresnel(double theta1);
    bool started() const { return program != nullptr; }

    std::ostream& out;
    int screenwidth = 1024;
    int screenheight = 768;
    std::string decimalmark = ".";
    std::unique_ptr<platform::RecordingToolkit> toolkit;
    std::unique_ptr<app::Program> program;
};

// A whole script on a fresh state: what it prints, up to the end of the
// script or its "menu end". Throws Refused as Trace does.
std::string runscript(const std::string& script);

}  // namespace tools
