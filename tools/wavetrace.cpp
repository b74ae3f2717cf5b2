// Runs the program's start-up and handlers against the recording toolkit,
// driven by a script on standard input, and prints every drawing operation.

#include <QLocale>
#include <QString>
#include <iostream>
#include <optional>
#include <string>

#include "tools/trace.h"

namespace {

// Only names that Qt knows as they are written: an unknown one would quietly
// fall back to the C locale's decimal mark.
std::optional<std::string> decimalmark(const std::string& name) {
    const QString qname = QString::fromStdString(name);
    const QLocale locale(qname);
    if (name != "C" && locale.name() != qname) {
        return std::nullopt;
    }
    return locale.decimalPoint().toStdString();
}

}  // namespace

int main() {
    std::ios::sync_with_stdio(false);
    tools::Trace trace(std::cout, decimalmark);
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
