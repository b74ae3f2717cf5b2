#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace platform {

// One drawing operation as the surface received it.
struct Op {
    enum class Kind { scale, cls, line, drawwidth };
    Kind kind = Kind::cls;
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    std::optional<Colour> colour;  // none: the window's foreground colour
    int width = 0;
};

using OpSink = std::function<void(const Op&)>;

// Draws a recorded operation on another surface, as it was drawn.
void replay(Surface& surface, const Op& op);

class RecordingSurface final : public Surface {
public:
    explicit RecordingSurface(OpSink sink) : sink(std::move(sink)) {}
    void Scale(float x1, float y1, float x2, float y2) override;
    void Cls() override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void DrawWidth(int width) override;

private:
    OpSink sink;
};

class RecordingScrollBar final : public ScrollBar {
public:
    RecordingScrollBar(const ScrollBarSettings& settings, Handler change);
    int value() const override { return current; }
    void setvalue(int value) override;
    // Deepest run of the change handler inside another run of it, 0 when never nested.
    int deepestnesting() const { return deepest; }

private:
    int min;
    int max;
    int current;
    Handler change;
    int depth = 0;
    int deepest = 0;
};

class RecordingLabel final : public Label {
public:
    explicit RecordingLabel(std::string caption) : text(std::move(caption)) {}
    std::string caption() const override { return text; }
    void setcaption(const std::string& caption) override { text = caption; }
    bool visible() const override { return shown; }
    void setvisible(bool visible) override { shown = visible; }

private:
    std::string text;
    bool shown = true;
};

class RecordingTextBox final : public TextBox {
public:
    std::string text() const override { return contents; }
    void settext(const std::string& text) override { contents = text; }

private:
    std::string contents;
};

class RecordingCheckBox final : public CheckBox {
public:
    int value() const override { return checked ? 1 : 0; }
    void setchecked(bool on) { checked = on; }

private:
    bool checked = false;
};

class RecordingTimer final : public Timer {
public:
    explicit RecordingTimer(Handler tick, int intervalms = 0)
        : handler(std::move(tick)), ms(intervalms) {}
    bool enabled() const override { return on; }
    void setenabled(bool enabled) override { on = enabled; }
    int interval() const override { return ms; }
    void setinterval(int intervalms) override { ms = intervalms; }
    // One tick of the clock: runs the handler only while enabled.
    void tick();

private:
    Handler handler;
    int ms;
    bool on = true;
};

class RecordingShape final : public Shape {
public:
    void settop(float worldy) override { topy = worldy; }
    float top() const { return topy; }

private:
    float topy = 0;
};

class RecordingToolkit;

// Shared by both windows: where the toolkit files each control by name.
class RecordingWindow {
protected:
    explicit RecordingWindow(RecordingToolkit& toolkit) : toolkit(toolkit) {}
    RecordingToolkit& toolkit;
    std::string title;
    Twips outer;
    bool shown = false;
};

class RecordingDrawingWindow final : public DrawingWindow, private RecordingWindow {
public:
    RecordingDrawingWindow(RecordingToolkit& toolkit, OpSink sink);
    void setcaption(const std::string& caption) override { title = caption; }
    void setplace(const Twips& place) override { outer = place; }
    Twips place() const override { return outer; }
    void show() override { shown = true; }
    void setbackcolor(Colour colour) override { back = colour; }
    Surface& surface() override { return drawing; }
    void addmenucommand(const Identity& identity, const std::string& caption,
                        Handler click) override;
    void setmenucaption(const std::string& name, const std::string& caption) override;
    Timer& addtimer(const Identity& identity, int intervalms, Handler tick) override;
    Shape& addshape(const ShapeSettings& settings) override;
    void setidentity(const Identity& identity) override;

    std::string caption() const { return title; }
    bool visible() const { return shown; }
    Colour backcolor() const { return back; }

private:
    RecordingSurface drawing;
    Colour back = 0;
};

class RecordingFormWindow final : public FormWindow, private RecordingWindow {
public:
    explicit RecordingFormWindow(RecordingToolkit& toolkit) : RecordingWindow(toolkit) {}
    void setcaption(const std::string& caption) override { title = caption; }
    void setplace(const Twips& place) override { outer = place; }
    Twips place() const override { return outer; }
    void show() override { shown = true; }
    CheckBox& addcheckbox(const Identity& identity, const Twips& place,
                          const std::string& caption) override;
    Label& addlabel(const Identity& identity, const Twips& place, const std::string& caption,
                    bool windowbackground) override;
    ScrollBar& addscrollbar(const ScrollBarSettings& settings, Handler change) override;
    TextBox& addtextbox(const Identity& identity, const Twips& place) override;
    void settaborder(const std::vector<std::string>& names) override { taborder = names; }
    void setidentity(const Identity& identity) override;

    std::string caption() const { return title; }
    bool visible() const { return shown; }
    const std::vector<std::string>& tabs() const { return taborder; }

private:
    std::vector<std::string> taborder;
};

// The toolkit without a screen: records what is drawn and lets a test or a
// tool act as the user, by control name.
class RecordingToolkit final : public Toolkit {
public:
    // Screen size in pixels at 15 twips a pixel.
    RecordingToolkit(int screenwidthpx, int screenheightpx, std::string decimalmark, OpSink sink);

    float screenwidth() const override { return width; }
    float screenheight() const override { return height; }
    std::string decimalmark() const override { return mark; }
    DrawingWindow& newdrawingwindow(const Identity& identity) override;
    FormWindow& newformwindow(const Identity& identity) override;
    void End() override;
    std::string translate(const char* context, const char* source) const override;
    // From now on speaks the language of this table, source text to text;
    // none at first.
    void setwords(std::map<std::string, std::string> table) { words = std::move(table); }

    bool ended() const { return over; }
    RecordingScrollBar& scrollbar(const std::string& name);
    RecordingLabel& label(const std::string& name);
    RecordingTextBox& textbox(const std::string& name);
    RecordingCheckBox& checkbox(const std::string& name);
    RecordingTimer& timer(const std::string& name);
    RecordingShape& shape(const std::string& name);
    // Runs a menu command's handler; false when there is no such command.
    bool click(const std::string& name);
    RecordingDrawingWindow& drawingwindow(const std::string& name);
    RecordingFormWindow& formwindow(const std::string& name);
    // What a screen reader is told of a window or control, and a menu
    // command's caption, as last set; empty for names never made.
    Identity identity(const std::string& name) const;
    std::string menucaption(const std::string& name) const;

private:
    friend class RecordingDrawingWindow;
    friend class RecordingFormWindow;

    template <typename T>
    static T& find(const std::map<std::string, std::unique_ptr<T>>& table, const std::string& name);

    float width;
    float height;
    std::string mark;
    OpSink sink;
    bool over = false;
    std::map<std::string, std::unique_ptr<RecordingDrawingWindow>> drawingwindows;
    std::map<std::string, std::unique_ptr<RecordingFormWindow>> formwindows;
    std::map<std::string, std::unique_ptr<RecordingScrollBar>> scrollbars;
    std::map<std::string, std::unique_ptr<RecordingLabel>> labels;
    std::map<std::string, std::unique_ptr<RecordingTextBox>> textboxes;
    std::map<std::string, std::unique_ptr<RecordingCheckBox>> checkboxes;
    std::map<std::string, std::unique_ptr<RecordingTimer>> timers;
    std::map<std::string, std::unique_ptr<RecordingShape>> shapes;
    std::map<std::string, Handler> menucommands;
    std::map<std::string, std::string> menucaptions;
    std::map<std::string, Identity> identities;
    std::map<std::string, std::string> words;
};

}  // namespace platform
