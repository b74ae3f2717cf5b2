#pragma once

#include <vector>

#include "app/observer.h"
#include "optics/state.h"
#include "platform/controls.h"
#include "rays/diagram.h"
#include "waves/fronts.h"

namespace app {

// The two windows with their handlers, over one shared simulation state.
class Program {
public:
    explicit Program(platform::Toolkit& toolkit) : toolkit(toolkit) {}
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Before Main: the observer is told of every event until the program ends.
    void addobserver(Observer& observer) { observers.push_back(&observer); }

    // Loads and shows both windows, derives the start-up state and lays out the train.
    void Main();

    // Menu commands of the drawing window.
    void Endof_Click();
    void timerstart_Click();
    void aktina_Click();
    void telos_Click();

    // What a front end's views ask of the program once it has loaded. Each
    // command does what the user's action on its control does: the same
    // handler, the same events, the same drawing.
    struct Range {
        int min;
        int max;
    };
    static constexpr Range anglerange{1, 90};
    static constexpr Range ratiorange{50, 300};  // n2/n1 in hundredths
    void setangle(int degrees);                  // the incidence scroll bar, kept in range
    void setratio(int n1overn2);                 // the ratio scroll bar, kept in range
    void setpace(int intervalms);                // how often the animation steps
    void stop();                                 // ΣΤΑΜΑΤΑ
    void waves();                                // ΚΥΜΑΤΑ
    void rays();                                 // ΑΚΤΙΝΑ
    int angle() const;
    int ratio() const;
    int pace() const;
    // The two windows, where a front end's views add their own controls.
    platform::DrawingWindow& drawingwindow() { return *rixo.window; }
    platform::FormWindow& controlswindow() { return *rixotext.window; }

    const optics::State& simulation() const { return state; }
    const waves::Fronts& wavefronts() const { return fronts; }

private:
    struct Rixo {
        platform::DrawingWindow* window = nullptr;
        platform::Timer* Timer1 = nullptr;
        platform::Shape* Shape1 = nullptr;
    };
    struct Rixotext {
        platform::FormWindow* window = nullptr;
        platform::CheckBox* reflected = nullptr;
        platform::Label* Label3 = nullptr;
        platform::ScrollBar* prosptosi = nullptr;
        platform::TextBox* Text1 = nullptr;
        platform::Label* Label5 = nullptr;
        platform::Label* Label1 = nullptr;
        platform::Label* Label2 = nullptr;
        platform::ScrollBar* n1overn2 = nullptr;
        platform::Label* Label4 = nullptr;
    };

    void loadrixo();
    void rixo_Form_Load();
    void loadrixotext();
    void rixotext_Form_Load();
    void Timer1_Timer();
    rays::Context diagramcontext();
    void notify(Event event);

    platform::Toolkit& toolkit;
    optics::State state;
    waves::Fronts fronts;
    Rixo rixo;
    Rixotext rixotext;
    rays::Readouts readouts;
    std::vector<Observer*> observers;
};

}  // namespace app
