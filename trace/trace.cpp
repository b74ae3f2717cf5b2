/*
 * Turns a script into calls on the program running against the recording toolkit. Each line is
 * split into words, and parse checks the command and its arguments and returns an Action. line
 * runs that Action only when no words are left over, then checks that out still takes output.
 * 'screen' and 'locale' set fields that 'start' reads when it builds toolkit, program and
 * features; every later command needs those objects. Drawing operations reach out through the
 * toolkit's callback to print, while read-outs are written directly, and runscript drives the same
 * Trace into a Bounded buffer that fails the stream at its limit.
 */
#include "trace/trace.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <ostream>
#include <streambuf>
#include <string_view>
#include <utility>

#include "app/features.h"
#include "app/program.h"
#include "huygens/construction.h"
#include "lab/feature.h"
#include "optics/fresnel.h"
#include "optics/media.h"
#include "platform/format.h"
#include "platform/quoted.h"
#include "platform/recording.h"

namespace trace {

namespace {

// printf's formatting, onto a stream.
template <typename... Args>
void put(std::ostream& out, const char* format, Args... args) {
    // Most results fit in 256 bytes. snprintf returns the full length it needed, so a longer
    // result is formatted a second time into a string sized for it.
    std::array<char, 256> buffer{};
    const int length = std::snprintf(buffer.data(), buffer.size(), format, args...);
    // A negative length is a formatting error, and nothing is written.
    if (length < 0) {
        return;
    }
    if (static_cast<std::size_t>(length) < buffer.size()) {
        out.write(buffer.data(), length);
        return;
    }
    // One extra byte holds the NUL that snprintf always writes; only length bytes go out.
    std::string longer(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(longer.data(), longer.size(), format, args...);
    out.write(longer.data(), length);
}

// Only cls and line operations are printed; any other kind prints nothing. A line with its own
// colour ends in six hex digits of red, green and blue, so 200, 10, 55 prints as C80A37; a line
// without one ends in fg.
void print(std::ostream& out, const platform::Op& op) {
    using Kind = platform::Op::Kind;
    if (op.kind == Kind::cls) {
        out << "cls\n";
    } else if (op.kind == Kind::line) {
        put(out, "line %.9g %.9g %.9g %.9g ", op.x1, op.y1, op.x2, op.y2);
        if (op.colour) {
            put(out, "%02X%02X%02X\n", platform::red(*op.colour), platform::green(*op.colour),
                platform::blue(*op.colour));
        } else {
            out << "fg\n";
        }
    }
}

// Upper bounds for each side of 'screen' and for one 'tick' count; whole() refuses anything above
// them.
constexpr long long maxscreen = 100000;
constexpr long long maxticks = 10000000;

using platform::quoted;

// Every refusal goes through here as a Refused exception, which neither line nor runscript
// catches.
[[noreturn]] void fail(const std::string& message) {
    throw Refused(message);
}

// Refusals name a command as written: it is known by then.
std::string named(std::string_view command) {
    return "'" + std::string(command) + "'";
}

}  // namespace

// A line's words, seen in place: a long line is never copied. White space as
// a stream reads it in the C locale.
class Trace::Words {
public:
    // Holds only a view, so the text must outlive it; line passes a part of its own argument.
    explicit Words(std::string_view text) : text(text) {}
    // The next word, empty at the end.
    std::string_view next() {
        // Leading white space is skipped first, so any run of spaces or tabs between words counts
        // as one separator.
        skip();
        const std::size_t from = at;
        while (at < text.size() && !space(text[at])) ++at;
        return text.substr(from, at - from);
    }
    // True once only white space is left; line uses it to refuse words beyond those the command
    // took.
    bool done() {
        skip();
        return at == text.size();
    }

private:
    // The six characters isspace accepts in the C locale, tested directly so that no locale set at
    // run time changes how words split.
    static bool space(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
    }
    void skip() {
        while (at < text.size() && space(text[at])) ++at;
    }
    std::string_view text;
    std::size_t at = 0;
};

namespace {

// A whole number from min to max, the word and nothing else: "1.5", "0x10",
// "45abc" and out-of-range values are refused, not rounded or clamped.
int whole(std::string_view word, std::string_view command, long long min, long long max) {
    long long value = 0;
    // from_chars takes an optional '-' but no '+' or leading space, and end must reach the word's
    // end: "45abc" stops after 2 characters and is refused. A value too large for long long gives
    // an error. The cast to int holds because no caller's max is above maxticks.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (word.empty() || error != std::errc() || end != word.data() + word.size() || value < min ||
        value > max) {
        // An empty word means the argument is missing, and the message then gives only the range.
        fail(named(command) + " needs a whole number from " + std::to_string(min) + " to " +
             std::to_string(max) + (word.empty() ? std::string() : ", not " + quoted(word)));
    }
    return static_cast<int>(value);
}

#ifdef __cpp_lib_to_chars
// The whole word as a decimal number, as from_chars reads it.
bool decimal(std::string_view word, double& value) {
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return !word.empty() && error == std::errc() && end == word.data() + word.size();
}
#else
// A library without from_chars for doubles: the same words, "-", digits with
// at most one point, an exponent, read by strtod in the C locale. Words for
// infinity and NaN are refused here; they are out of every range anyway.
bool decimal(std::string_view word, double& value) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    // At most one leading '-'; a '+' is refused, as from_chars refuses it.
    std::size_t at = word.size() > 0 && word[0] == '-' ? 1 : 0;
    std::size_t digits = 0;
    while (at < word.size() && digit(word[at])) ++at, ++digits;
    if (at < word.size() && word[at] == '.') {
        ++at;
        while (at < word.size() && digit(word[at])) ++at, ++digits;
    }
    // "5." and ".5" pass, but "-" or "." alone has no digits and is refused.
    if (digits == 0) return false;
    if (at < word.size() && (word[at] == 'e' || word[at] == 'E')) {
        std::size_t exponent = at + 1;
        if (exponent < word.size() && (word[exponent] == '+' || word[exponent] == '-')) ++exponent;
        // An exponent needs a digit after its optional sign: "1e" and "1e+" are refused.
        if (exponent == word.size() || !digit(word[exponent])) return false;
        at = exponent;
        while (at < word.size() && digit(word[at])) ++at;
    }
    if (at != word.size()) return false;
    // Only a word already checked as a plain decimal reaches strtod, so it reads all of it; the
    // copy supplies the NUL that the view lacks.
    value = std::strtod(std::string(word).c_str(), nullptr);
    // An exponent too large gives infinity, refused here just as from_chars refuses it with an
    // error.
    return std::isfinite(value);
}
#endif

// A real number from min to max, the word and nothing else: "nan", "inf",
// "0x10" and "45deg" are refused.
double real(std::string_view word, std::string_view command, double min, double max) {
    double value = 0;
    // The negated test also refuses NaN, for which both comparisons are false; infinities fail the
    // bounds.
    if (!decimal(word, value) || !(value >= min && value <= max)) {
        fail(named(command) + " needs a number from " + std::to_string(static_cast<int>(min)) +
             " to " + std::to_string(static_cast<int>(max)) +
             (word.empty() ? std::string() : ", not " + quoted(word)));
    }
    // -0 is 0.
    return value + 0.0;
}

// An absent value prints as none, so every field of a trial, fit or fresnel line always has a
// word. 32 bytes hold any %.9g result.
std::string number(const std::optional<double>& value) {
    if (!value) {
        return "none";
    }
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.9g", *value);
    return buffer.data();
}

}  // namespace

Trace::Trace(std::ostream& out, std::string unwritable)
    : out(out), unwritable(std::move(unwritable)) {}

Trace::~Trace() = default;

bool Trace::line(std::string_view text) {
    // Everything from the first '#' on is a comment. A blank line, or one holding only a comment,
    // does nothing and lets the script go on.
    Words words(text.substr(0, text.find('#')));
    const std::string_view command = words.next();
    if (command.empty()) {
        return true;
    }
    // parse refuses before anything runs, and the check for leftover words also comes before the
    // action. For example, 'angle 45 extra' is refused without moving the scrollbar.
    const Action action = parse(command, words);
    if (!words.done()) {
        fail(named(command) + " takes no more than that: " + quoted(words.next()));
    }
    const bool more = action();
    // Checked after every action, even one returning false, so a failed stream is refused on the
    // line that caused it.
    written();
    return more;
}

// A stream left in a failed state ends the trace with the message given at construction;
// runscript's names its byte limit.
void Trace::written() const {
    if (!out) {
        fail(unwritable);
    }
}

Trace::Action Trace::parse(std::string_view command, Words& words) {
    if (command == "screen") {
        // The size is only read when 'start' builds the toolkit, so after that it could change
        // nothing.
        if (started()) {
            fail("'screen' comes before 'start'");
        }
        const int width = whole(words.next(), command, 1, maxscreen);
        const int height = whole(words.next(), command, 1, maxscreen);
        // The arguments are parsed now and captured by value; the action runs only after line has
        // checked the rest of the words.
        return [this, width, height] {
            screenwidth = width;
            screenheight = height;
            return true;
        };
    }
    if (command == "locale") {
        // Only names known as they are written: an unknown one would quietly
        // fall back to the C locale's decimal mark.
        const std::string_view name = words.next();
        const auto mark = platform::decimalmarkof(name);
        if (!mark) {
            fail("unknown locale " + quoted(name) + " (names such as el_GR, de_DE, en_US, C)");
        }
        return [this, mark = *mark] {
            decimalmark = mark;
            return true;
        };
    }
    if (command == "start") {
        if (started()) {
            fail("'start' comes once");
        }
        // Order matters: the program is built on the toolkit and the features on both, and every
        // feature is added before Main runs. The callback prints each drawing operation to out as
        // the toolkit records it.
        return [this] {
            toolkit = std::make_unique<platform::RecordingToolkit>(
                screenwidth, screenheight, decimalmark,
                [this](const platform::Op& op) { print(out, op); });
            program = std::make_unique<app::Program>(*toolkit);
            features = std::make_unique<app::Features>(*program, *toolkit);
            app::addall(*features);
            program->Main();
            return true;
        };
    }
    // Every command below needs the objects that 'start' built; 'screen', 'locale' and 'start' are
    // handled above this check.
    if (!started()) {
        fail(quoted(command) + " before 'start'");
    }
    if (command == "tick") {
        // 'tick' alone means one tick; 'tick 0' is accepted and does nothing.
        const int count = words.done() ? 1 : whole(words.next(), command, 0, maxticks);
        return [this, count] {
            for (int i = 0; i < count; ++i) {
                toolkit->timer("Timer1").tick();
                // A failed output ends a long run at once, not minutes later.
                written();
            }
            return true;
        };
    }
    if (command == "menu") {
        // Script words mapped to the menu names clicked in the toolkit. The transparent comparator
        // lets a string_view be looked up without a copy.
        static const std::map<std::string, std::string, std::less<>> commands{
            {"stop", "Endof"}, {"waves", "TIMERSTART"}, {"ray", "aktina"}, {"end", "telos"}};
        const std::string_view which = words.next();
        const auto it = commands.find(which);
        if (it == commands.end()) {
            fail("unknown menu command " + quoted(which));
        }
        // The name is a reference into the static map, which outlives every action. The action
        // returns false once the toolkit reports it has ended, and that stops the script.
        return [this, &name = it->second] {
            toolkit->click(name);
            return !toolkit->ended();
        };
    }
    if (command == "angle") {
        const int value = whole(words.next(), command, 1, 90);
        return [this, value] {
            toolkit->scrollbar("prosptosi").setvalue(value);
            return true;
        };
    }
    if (command == "ratio") {
        const int value = whole(words.next(), command, 50, 300);
        return [this, value] {
            toolkit->scrollbar("n1overn2").setvalue(value);
            return true;
        };
    }
    if (command == "option") {
        // The option's name, and its switch's.
        static const std::map<std::string, std::string, std::less<>> options{
            {"beyond", "beyond"}, {"energy", "energyshares"}, {"continuous", "continuous"}};
        const std::string_view name = words.next();
        const auto it = options.find(name);
        if (it == options.end()) {
            fail("unknown option " + quoted(name) + " (beyond, energy, continuous)");
        }
        // '1' turns the option on and '0' turns it off; whole refuses any other word.
        const bool on = whole(words.next(), command, 0, 1) == 1;
        // As the teacher's switch among the lesson tools does it.
        return [this, name = it->second, on] {
            toolkit->toggle(name).setchecked(on);
            return true;
        };
    }
    if (command == "media") {
        const auto medium = [&] {
            const std::string_view name = words.next();
            const auto found = optics::mediumnamed(name);
            if (!found) fail("unknown medium " + quoted(name) + " (air, water, glass, diamond)");
            return *found;
        };
        // Two separate statements fix the order in which the names are read, upper then lower. As
        // two arguments of a single call, that order would be unspecified.
        const optics::Medium upper = medium();
        const optics::Medium lower = medium();
        return [this, upper, lower] {
            program->setmedia(upper, lower);
            return true;
        };
    }
    if (command == "reflected") {
        const bool checked = whole(words.next(), command, 0, 1) == 1;
        return [this, checked] {
            toolkit->checkbox("reflected").setchecked(checked);
            return true;
        };
    }
    if (command == "readouts") {
        return [this] {
            readouts();
            return true;
        };
    }
    if (command == "state") {
        return [this] {
            state();
            return true;
        };
    }
    if (command == "fresnel") {
        const double theta1 = real(words.next(), command, 0, 90);
        return [this, theta1] {
            fresnel(theta1);
            return true;
        };
    }
    if (command == "record") {
        return [this] {
            auto& lab = *features->find<lab::Feature>();
            const auto trial = lab.record();
            if (!trial) {
                // θ₂ is still the pupils' to predict.
                out << "trial none\n";
                return true;
            }
            // n is the trial count after this record. sin2 is printed only when the trial has a
            // θ₂, and none otherwise.
            out << "trial n=" << lab.trials().size() << " theta1=" << number(trial->theta1)
                << " theta2=" << number(trial->theta2)
                << " sin1=" << number(lab::sine(trial->theta1)) << " sin2="
                << number(trial->theta2 ? std::optional(lab::sine(*trial->theta2)) : std::nullopt)
                << " R=" << number(trial->R) << " T=" << number(trial->T) << '\n';
            return true;
        };
    }
    if (command == "fit") {
        return [this] {
            const lab::Fit fit = features->find<lab::Feature>()->fit();
            out << "fit trials=" << fit.trials << " slope=" << number(fit.slope) << '\n';
            return true;
        };
    }
    if (command == "mystery") {
        const bool on = whole(words.next(), command, 0, 1) == 1;
        // As the teacher's switch does it.
        return [this, on] {
            toolkit->toggle("mystirio").setchecked(on);
            return true;
        };
    }
    if (command == "setup") {
        // With no argument it prints the current setup, or the bare word when that is empty. With
        // one, checksetup judges it now and gives apply only when it is accepted, so a refused
        // setup changes nothing.
        if (words.done()) {
            return [this] {
                const std::string text = features->setup();
                out << "setup" << (text.empty() ? "" : " ") << text << '\n';
                return true;
            };
        }
        const app::Checked checked = features->checksetup(words.next());
        if (!checked.apply) fail(named(command) + ": " + checked.refusal);
        return [apply = checked.apply] {
            apply();
            return true;
        };
    }
    if (command == "huygens") {
        // Whole degrees from 1 to 90, converted with the program's pi value before the
        // construction is made.
        const double theta1 =
            optics::radians(whole(words.next(), command, 1, 90), optics::pivalue());
        return [this, theta1] {
            out << huygens::traceline(huygens::construct(theta1, program->simulation())) << '\n';
            return true;
        };
    }
    // fail never returns, so no Action is needed on this path.
    fail("unknown command " + quoted(command));
}

void Trace::readouts() {
    const auto& text1 = toolkit->textbox("Text1");
    // Text1 is always printed as visible; the four labels print their visibility and caption, and
    // the incidence scrollbar's value comes last.
    out << "readout Text1 visible " << text1.text() << '\n';
    for (const char* name : {"Label1", "Label2", "Label4", "Label5"}) {
        const auto& label = toolkit->label(name);
        out << "readout " << name << ' ' << (label.visible() ? "visible" : "hidden") << ' '
            << label.caption() << '\n';
    }
    out << "value prosptosi " << toolkit->scrollbar("prosptosi").value() << '\n';
}

void Trace::state() const {
    const auto& s = program->simulation();
    // %.17g gives each double enough digits to read back exactly. The fields cast to double match
    // their %g conversions, which a variadic call needs.
    put(out,
        "state tick=%.17g incidencedeg=%.17g thetai=%.17g thetat=%.17g tani=%.17g tant=%.17g "
        "vspeed1=%.17g vspacing1=%.17g speed1=%.17g speed2=%.17g worldwidth=%.17g "
        "worldheight=%.17g timestep=%.17g frontcount=%.17g wavelength1=%.17g\n",
        s.tick, s.incidencedeg, s.thetai, s.thetat, s.tani, s.tant, s.vspeed1, s.vspacing1,
        static_cast<double>(s.speed1), s.speed2, static_cast<double>(s.worldwidth),
        static_cast<double>(s.worldheight), s.timestep, static_cast<double>(s.frontcount),
        static_cast<double>(s.wavelength1));
}

void Trace::fresnel(double theta1) {
    // The lesson's ratio is used when it has one; otherwise the exact ratio for the n1overn2
    // slider's value. Any value fresnelat leaves empty prints as none.
    const auto v = optics::fresnelat(theta1, program->lesson().ratio.value_or(optics::exactratio(
                                                 toolkit->scrollbar("n1overn2").value())));
    out << "fresnel n=" << number(v.n) << " theta1=" << number(v.theta1)
        << " theta2=" << number(v.theta2) << " rs=" << number(v.s.r) << " rp=" << number(v.p.r)
        << " ts=" << number(v.s.t) << " tp=" << number(v.p.t) << " Rs=" << number(v.s.R)
        << " Rp=" << number(v.p.R) << " Ts=" << number(v.s.T) << " Tp=" << number(v.p.T)
        << " phis=" << number(v.s.phase) << " phip=" << number(v.p.phase)
        << " brewster=" << number(v.brewster) << " critical=" << number(v.critical) << '\n';
}

namespace {

// Keeps what is printed up to limit bytes and fails the stream past it, so
// that the trace stops there and holds no more than that.
class Bounded final : public std::streambuf {
public:
    explicit Bounded(std::size_t limit) : limit(limit) {}
    std::string text;

protected:
    std::streamsize xsputn(const char* data, std::streamsize size) override {
        const auto length = static_cast<std::size_t>(size);
        // text never grows past limit, so the subtraction cannot wrap. A write that would cross
        // the limit is refused whole: with a limit of 10 and 8 bytes held, a 3-byte write keeps
        // nothing, and returning 0 makes the stream fail.
        if (length > limit - text.size()) {
            return 0;
        }
        text.append(data, length);
        return size;
    }
    int_type overflow(int_type c) override {
        // eof is no character to store; not_eof reports success.
        if (traits_type::eq_int_type(c, traits_type::eof())) {
            return traits_type::not_eof(c);
        }
        const char one = traits_type::to_char_type(c);
        // A single character meets the same limit as a longer write.
        return xsputn(&one, 1) == 1 ? c : traits_type::eof();
    }

private:
    std::size_t limit;
};

}  // namespace

std::string runscript(std::string_view script, std::size_t limit) {
    Bounded bounded(limit);
    std::ostream out(&bounded);
    // The refusal names the limit, so a stream that fails here reads as output too long.
    Trace trace(out, "the output would be longer than " + std::to_string(limit) + " bytes");
    while (!script.empty()) {
        // Lines end at '\n', and the last may lack one. A '\r' before it stays in the line, where
        // Words treats it as white space.
        const std::size_t end = script.find('\n');
        if (!trace.line(script.substr(0, end))) {
            break;
        }
        // npos marks the last line: all of the remainder is dropped and the loop ends.
        script.remove_prefix(end == std::string_view::npos ? script.size() : end + 1);
    }
    // Reached only at the script's end or its stop; a refusal leaves through the exception, and
    // the text gathered so far goes with bounded.
    return std::move(bounded.text);
}

}  // namespace trace
