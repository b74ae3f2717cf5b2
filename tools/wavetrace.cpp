// Runs the program's start-up and handlers against the recording toolkit,
// driven by a script on standard input, and prints every drawing operation.

#include <QLocale>
#include <QString>
#include <cstdio>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "app/program.h"
#include "platform/recording.h"

namespace {

void print(const platform::Op& op) {
    using Kind = platform::Op::Kind;
    if (op.kind == Kind::cls) {
        std::printf("cls\n");
    } else if (op.kind == Kind::line) {
        std::printf("line %.9g %.9g %.9g %.9g ", op.x1, op.y1, op.x2, op.y2);
        if (op.colour) {
            std::printf("%02X%02X%02X\n", platform::red(*op.colour), platform::green(*op.colour),
                        platform::blue(*op.colour));
        } else {
            std::printf("fg\n");
        }
    }
}

class Trace {
public:
    // False when the script asks to stop.
    bool run(const std::string& command, std::istringstream& args);

private:
    void readouts();
    void state() const;
    bool started() const { return program != nullptr; }

    int screenwidth = 1024;
    int screenheight = 768;
    std::string decimalmark = ".";
    std::unique_ptr<platform::RecordingToolkit> toolkit;
    std::unique_ptr<app::Program> program;
};

[[noreturn]] void fail(const std::string& message) {
    std::cerr << "wavetrace: " << message << '\n';
    std::exit(2);
}

template <typename T>
T argument(std::istringstream& args, const std::string& command) {
    T value{};
    if (!(args >> value)) {
        fail("'" + command + "' needs a number");
    }
    return value;
}

bool Trace::run(const std::string& command, std::istringstream& args) {
    if (command == "screen") {
        if (started()) {
            fail("'screen' comes before 'start'");
        }
        screenwidth = argument<int>(args, command);
        screenheight = argument<int>(args, command);
        return true;
    }
    if (command == "locale") {
        std::string name;
        args >> name;
        decimalmark = QLocale(QString::fromStdString(name)).decimalPoint().toStdString();
        return true;
    }
    if (command == "start") {
        if (started()) {
            fail("'start' comes once");
        }
        toolkit = std::make_unique<platform::RecordingToolkit>(screenwidth, screenheight,
                                                               decimalmark, print);
        program = std::make_unique<app::Program>(*toolkit);
        program->Main();
        return true;
    }
    if (!started()) {
        fail("'" + command + "' before 'start'");
    }
    if (command == "tick") {
        int count = 1;
        args >> count;
        for (int i = 0; i < count; ++i) {
            toolkit->timer("Timer1").tick();
        }
    } else if (command == "menu") {
        static const std::map<std::string, std::string> commands{
            {"stop", "Endof"}, {"waves", "TIMERSTART"}, {"ray", "aktina"}, {"end", "telos"}};
        std::string which;
        args >> which;
        const auto it = commands.find(which);
        if (it == commands.end()) {
            fail("unknown menu command '" + which + "'");
        }
        toolkit->click(it->second);
        return !toolkit->ended();
    } else if (command == "angle") {
        toolkit->scrollbar("prosptosi").setvalue(argument<int>(args, command));
    } else if (command == "ratio") {
        toolkit->scrollbar("n1overn2").setvalue(argument<int>(args, command));
    } else if (command == "reflected") {
        toolkit->checkbox("reflected").setchecked(argument<int>(args, command) != 0);
    } else if (command == "readouts") {
        readouts();
    } else if (command == "state") {
        state();
    } else {
        fail("unknown command '" + command + "'");
    }
    return true;
}

void Trace::readouts() {
    const auto& text1 = toolkit->textbox("Text1");
    std::printf("readout Text1 visible %s\n", text1.text().c_str());
    for (const char* name : {"Label1", "Label2", "Label4", "Label5"}) {
        const auto& label = toolkit->label(name);
        std::printf("readout %s %s %s\n", name, label.visible() ? "visible" : "hidden",
                    label.caption().c_str());
    }
    std::printf("value prosptosi %d\n", toolkit->scrollbar("prosptosi").value());
}

void Trace::state() const {
    const auto& s = program->simulation();
    std::printf(
        "state tick=%.17g incidencedeg=%.17g thetai=%.17g thetat=%.17g tani=%.17g tant=%.17g "
        "vspeed1=%.17g vspacing1=%.17g speed1=%.17g speed2=%.17g worldwidth=%.17g "
        "worldheight=%.17g timestep=%.17g frontcount=%.17g wavelength1=%.17g\n",
        s.tick, s.incidencedeg, s.thetai, s.thetat, s.tani, s.tant, s.vspeed1, s.vspacing1,
        static_cast<double>(s.speed1), s.speed2, static_cast<double>(s.worldwidth),
        static_cast<double>(s.worldheight), s.timestep, static_cast<double>(s.frontcount),
        static_cast<double>(s.wavelength1));
}

}  // namespace

int main() {
    Trace trace;
    std::string text;
    while (std::getline(std::cin, text)) {
        text = text.substr(0, text.find('#'));
        std::istringstream args(text);
        std::string command;
        if (!(args >> command)) {
            continue;
        }
        if (!trace.run(command, args)) {
            break;
        }
    }
    return 0;
}
