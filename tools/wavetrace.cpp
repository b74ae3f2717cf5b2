// Runs the program's start-up and handlers against the recording toolkit,
// driven by a script on standard input, and prints every drawing operation.

#include <iostream>
#include <string>

#include "trace/trace.h"

int main() {
    std::ios::sync_with_stdio(false);
    const std::string unwritable = "the output could not be written";
    trace::Trace trace(std::cout, unwritable);
    std::string refusal;
    try {
        std::string text;
        while (std::getline(std::cin, text)) {
            if (!trace.line(text)) {
                break;
            }
        }
    } catch (const trace::Refused& refused) {
        refusal = refused.what();
    }
    // A trace cut short must not pass for a whole one.
    const bool written = static_cast<bool>(std::cout.flush());
    if (!refusal.empty()) {
        std::cerr << "wavetrace: " << refusal << '\n';
    }
    if (!written && refusal != unwritable) {
        std::cerr << "wavetrace: " << unwritable << '\n';
    }
    return !written ? 1 : refusal.empty() ? 0 : 2;
}
