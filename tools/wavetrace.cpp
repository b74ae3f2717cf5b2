// Runs the program's start-up and handlers against the recording toolkit,
// driven by a script on standard input, and prints every drawing operation.

#include <iostream>
#include <string>

#include "tools/trace.h"

int main() {
    std::ios::sync_with_stdio(false);
    tools::Trace trace(std::cout);
    std::string text;
    try {
        while (std::getline(std::cin, text)) {
            if (!trace.line(text)) {
                break;
            }
        }
    } catch (const tools::Refused& refused) {
        std::cout.flush();
        std::cerr << "wavetrace: " << refused.what() << '\n';
        return 2;
    }
    return 0;
}
