#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/observer.h"
#include "language/shown.h"
#include "optics/lesson.h"
#include "optics/media.h"
#include "optics/state.h"
#include "platform/controls.h"
#include "rays/diagram.h"
#include "waves/fronts.h"

namespace app {

class Veiled;

// The two windows with their handlers, over one shared simulation state.
class Program {
public:
    explicit Program(platform::Toolkit& toolkit);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Before Main: the observer is told of every event until the program ends.
    void addobserver(Observer& observer) { observers.push_back(&observer); }

    // Loads and shows both windows, derives the start-up state and lays out the train.
    void Main();

    // The drawing window's menu commands: ΣΤΑΜΑΤΑ, ΚΥΜΑΤΑ, ΑΚΤΙΝΑ and ΤΕΛΟΣ.
    void stop();
    void waves();
    void rays();
    void end();
    // While the animation is stopped, the timer's own step, once.
    void onestep();

    // What a front end's views ask of the program once it has loaded. Each
    // command does what the user's action on its control does: the same
    // handler, the same events, the same drawing.
    struct Range {
        int min;
        int max;
    };
    static constexpr Range anglerange{1, 90};
    // n2/n1 in hundredths.
    static constexpr Range ratiorange{50, 300};
    // Where the two bars start.
    static constexpr int startangle = 30;
    static constexpr int startratio = 150;
    // The two scroll bars, each value kept in its range. The ratio bar's own
    // value holds again even where media had set the bar to it.
    void setangle(int degrees);
    void setratio(int hundredths);
    // How often the animation steps.
    void setpace(int intervalms);
    // A lesson's choices beside the program's own behaviour, all off at first.
    // mystery veils the ratio's read-out, its bar and the critical angle;
    // predict hides the refracted rays until showrefraction, and again after
    // every change of the angle or the ratio.
    enum class Option { beyond, energy, continuous, mystery, predict };
    void setoption(Option option, bool on);
    bool option(Option option) const;
    // A prediction is in: the refracted rays are drawn for the angle and ratio shown.
    void showrefraction();
    // The angle as the user sets it on its bar, its handler run even where
    // the bar holds that value already: the read-outs and the diagram are
    // then those of the angle and ratio alone, whatever came before.
    void settle(int degrees);
    // Whether the animation shows the reflected wave, as its check box says.
    void setreflected(bool shown);
    bool reflected() const;
    // Whether the angle the read-outs show is the one the diagram snapped to,
    // at the critical angle, rather than the bar's own.
    bool snapped() const;
    // Two real media with their exact indices, as the ratio bar's change
    // shows a new ratio; the bar's own value again once it is moved.
    void setmedia(const optics::Medium& upper, const optics::Medium& lower);
    std::optional<optics::MediaPair> media() const { return mediapair; }
    // Every text the two windows show, again, in the language the toolkit
    // now speaks; nothing else changes.
    void retranslate();
    int angle() const;
    int ratio() const;
    int pace() const;
    // The two windows, where a front end's views add their own controls.
    platform::DrawingWindow& drawingwindow() { return *drawing.window; }
    platform::FormWindow& controlswindow() { return *controls.window; }

    // One of the program's own controls' identity and a menu command's
    // caption, as the toolkit's language has them; std::logic_error for a
    // name the program does not have.
    platform::Identity identity(std::string_view name) const;
    std::string menucaption(std::string_view name) const;

    const optics::State& simulation() const { return state; }
    const optics::Lesson& lesson() const { return choices; }
    const waves::Fronts& wavefronts() const { return fronts; }

private:
    struct DrawingParts {
        platform::DrawingWindow* window = nullptr;
        platform::Timer* timer = nullptr;
        platform::Shape* lowermedium = nullptr;
    };
    struct ControlParts {
        platform::FormWindow* window = nullptr;
        platform::CheckBox* reflected = nullptr;
        platform::ScrollBar* anglebar = nullptr;
        platform::TextBox* incidencebox = nullptr;
        platform::Label* criticallabel = nullptr;
        platform::Label* reflectedlabel = nullptr;
        platform::Label* refractedlabel = nullptr;
        platform::ScrollBar* ratiobar = nullptr;
        platform::Label* ratiolabel = nullptr;
    };

    platform::Label* shownlabel(platform::Label& label, const std::string& caption);
    void redraw();
    void loaddrawingwindow();
    void drawingwindowloaded();
    void loadcontrolswindow();
    void controlswindowloaded();
    void tick();
    void ratiochanged();
    rays::Context diagramcontext();
    void notify(Event event);

    platform::Toolkit& toolkit;
    optics::State state;
    waves::Fronts fronts;
    DrawingParts drawing;
    ControlParts controls;
    rays::Readouts readouts;
    optics::Lesson choices;
    std::optional<optics::MediaPair> mediapair;
    bool settingmedia = false;
    bool started = false;
    std::vector<Observer*> observers;
    // The read-outs, written in the program's own language and shown in the chosen one.
    std::vector<std::unique_ptr<language::ShownLabel>> shownlabels;
    std::unique_ptr<language::ShownTextBox> shownincidence;
    // The ratio's read-out and the critical angle's, veiled in a mystery.
    std::unique_ptr<Veiled> veiledratio;
    std::unique_ptr<Veiled> veiledcritical;
};

}  // namespace app
