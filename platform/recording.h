/*
 * Declares the recording forms of the platform's surface, controls, windows and toolkit. Each
 * control implements its interface by storing what the program sets, and adds getters and user
 * actions such as click, choose, enter, tick and close for a test to drive. Both window classes
 * derive privately from RecordingWindow for a reference to the toolkit, and as friends they write
 * straight into its private maps. RecordingToolkit owns every window and control through
 * unique_ptr maps keyed by name, so a reference from an add or new method stays valid while the
 * toolkit lives, until the name is used again.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls.h"

namespace platform {

// One drawing operation as the surface received it.
struct Op {
    // The calls a surface can record, one kind for each Surface method, with both Line overloads
    // sharing line.
    enum class Kind { scale, cls, line, drawwidth };
    // Which of the fields below carry meaning depends on this kind.
    Kind kind = Kind::cls;
    // For scale and line the four values are the call's arguments in order; for cls and drawwidth
    // they are all zero.
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;
    float y2 = 0;
    std::optional<Colour> colour;  // none: the window's foreground colour
    // Set only for drawwidth; 0 for every other kind.
    int width = 0;
};

using OpSink = std::function<void(const Op&)>;

// Draws a recorded operation on another surface, as it was drawn.
void replay(Surface& surface, const Op& op);

// Turns each drawing call into one Op and passes it straight to the sink, keeping nothing, so the
// sink alone sees what was drawn.
class RecordingSurface final : public Surface {
public:
    explicit RecordingSurface(OpSink sink) : sink(std::move(sink)) {}
    void Scale(float x1, float y1, float x2, float y2) override;
    void Cls() override;
    void Line(float x1, float y1, float x2, float y2) override;
    void Line(float x1, float y1, float x2, float y2, Colour colour) override;
    void DrawWidth(int width) override;

private:
    // Called once for each drawing call, in call order. An empty std::function here throws
    // std::bad_function_call on the first call.
    OpSink sink;
};

// Keeps its value within the range from the settings and runs the change handler only when
// setvalue changes it.
class RecordingScrollBar final : public ScrollBar {
public:
    RecordingScrollBar(const ScrollBarSettings& settings, Handler change);
    int value() const override { return current; }
    void setvalue(int value) override;
    void setvisible(bool visible) override { shown = visible; }
    bool visible() const { return shown; }
    // Deepest run of the change handler inside another run of it, 0 when never nested.
    int deepestnesting() const { return deepest; }

private:
    bool shown = true;
    // With max, the inclusive range that std::clamp uses in setvalue, which needs min no greater
    // than max.
    int min;
    int max;
    // Starts at the settings' value, which may lie outside the range until the first setvalue.
    int current;
    Handler change;
    // How many runs of the change handler are in progress right now.
    int depth = 0;
    // The largest nesting seen so far; it never goes back down.
    int deepest = 0;
};

// A caption plus an optional text for screen readers that replaces it until the caption changes.
class RecordingLabel final : public Label {
public:
    explicit RecordingLabel(std::string caption) : text(std::move(caption)) {}
    std::string caption() const override { return text; }
    void setcaption(const std::string& caption) override {
        text = caption;
        // A new caption drops the spoken text, so a screen reader hears the new caption rather
        // than text written for the old one.
        said.clear();
    }
    bool visible() const override { return shown; }
    void setvisible(bool visible) override { shown = visible; }
    void setspoken(const std::string& spoken) override { said = spoken; }
    // What a screen reader says for the caption.
    std::string spoken() const { return said.empty() ? text : said; }

private:
    std::string text;
    // Empty means a screen reader hears the caption itself.
    std::string said;
    bool shown = true;
};

// Holds text only; setting it runs no handler.
class RecordingTextBox final : public TextBox {
public:
    std::string text() const override { return contents; }
    void settext(const std::string& text) override { contents = text; }

private:
    std::string contents;
};

class RecordingCheckBox final : public CheckBox {
public:
    // Reports the check as 1 or 0, and setchecked runs no handler.
    int value() const override { return checked ? 1 : 0; }
    void setchecked(bool on) override { checked = on; }

private:
    bool checked = false;
};

// A check box with a caption whose handler hears each real change of its state.
class RecordingToggle final : public Toggle {
public:
    RecordingToggle(std::string caption, std::function<void(bool)> changed)
        : text(std::move(caption)), changed(std::move(changed)) {}
    bool checked() const override { return on; }
    void setchecked(bool checked) override;
    void setcaption(const std::string& caption) override { text = caption; }
    void setvisible(bool visible) override { shown = visible; }
    std::string caption() const { return text; }
    bool visible() const { return shown; }

private:
    std::string text;
    // May be empty, in which case changes run nothing.
    std::function<void(bool)> changed;
    bool on = false;
    bool shown = true;
};

// Records its caption, enabled and visible state; only click runs the handler.
class RecordingButton final : public Button {
public:
    explicit RecordingButton(Handler click) : handler(std::move(click)) {}
    void setcaption(const std::string& caption) override { text = caption; }
    void setenabled(bool enabled) override { on = enabled; }
    void setvisible(bool visible) override { shown = visible; }
    // As the user would: nothing while disabled or hidden.
    void click();
    std::string caption() const { return text; }
    bool enabled() const { return on; }
    bool visible() const { return shown; }

private:
    Handler handler;
    std::string text;
    // Buttons start enabled and visible.
    bool on = true;
    bool shown = true;
};

// Items plus one selected index that is either in range or -1.
class RecordingList final : public List {
public:
    explicit RecordingList(std::function<void(int)> chosen) : chosen(std::move(chosen)) {}
    void setitems(const std::vector<std::string>& items) override;
    int current() const override { return index; }
    void setcurrent(int index) override;
    void setvisible(bool visible) override { shown = visible; }
    // As the user would: shows the item chosen, then runs the handler.
    void choose(int index);
    const std::vector<std::string>& items() const { return texts; }
    bool visible() const { return shown; }

private:
    std::function<void(int)> chosen;
    std::vector<std::string> texts;
    // -1 means no item is selected, which is also the state before any items are set.
    int index = -1;
    bool shown = true;
};

// A fixed set of options, one of which is always current.
class RecordingChoice final : public Choice {
public:
    // The number of options sets the length of the caption list, each entry empty until
    // setcaptions.
    RecordingChoice(std::size_t options, std::function<void(int)> chosen)
        : texts(options), chosen(std::move(chosen)) {}
    int current() const override { return index; }
    void setcurrent(int index) override;
    void setcaptions(const std::vector<std::string>& captions) override { texts = captions; }
    void choose(int index);
    const std::vector<std::string>& captions() const { return texts; }

private:
    std::vector<std::string> texts;
    std::function<void(int)> chosen;
    // Starts at the first option, even before any caption is set.
    int index = 0;
};

// Text plus a handler that runs only when the test enters text, never on settext.
class RecordingEntry final : public Entry {
public:
    explicit RecordingEntry(std::function<void(const std::string&)> entered)
        : entered(std::move(entered)) {}
    std::string text() const override { return contents; }
    void settext(const std::string& text) override { contents = text; }
    void setvisible(bool visible) override { shown = visible; }
    // Types the text and presses Return.
    void enter(const std::string& text);
    bool visible() const { return shown; }

private:
    std::function<void(const std::string&)> entered;
    std::string contents;
    bool shown = true;
};

// A table of rows plus a selected row, -1 when none.
class RecordingTable final : public TableView {
public:
    void settable(const Table& table) override;
    int selected() const override { return row; }
    void setvisible(bool visible) override { shown = visible; }
    // Sets the row as given, with no range check, unlike settable.
    void select(int index) { row = index; }
    const Table& table() const { return shownrows; }
    bool visible() const { return shown; }

private:
    Table shownrows;
    int row = -1;
    bool shown = true;
};

// Stores the graph it is given and its visibility.
class RecordingGraph final : public GraphView {
public:
    void setgraph(const Graph& graph) override { shownlines = graph; }
    void setvisible(bool visible) override { shown = visible; }
    const Graph& graph() const { return shownlines; }
    bool visible() const { return shown; }

private:
    Graph shownlines;
    bool shown = true;
};

// Records its interval and enabled state; tick runs the handler whatever the interval.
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
    // Timers start enabled.
    bool on = true;
};

// Keeps only the top position the program last set, in world units.
class RecordingShape final : public Shape {
public:
    void settop(float worldy) override { topy = worldy; }
    float top() const { return topy; }

private:
    float topy = 0;
};

class RecordingToolkit;

// Shared by every window: where the toolkit files each control by name.
class RecordingWindow {
protected:
    explicit RecordingWindow(RecordingToolkit& toolkit) : toolkit(toolkit) {}
    // Each window writes its controls into this toolkit, which owns the window, so the toolkit
    // outlives it.
    RecordingToolkit& toolkit;
    std::string title;
    Twips outer;
    // Windows start hidden until show is called.
    bool shown = false;
};

// A drawing window whose surface records to the toolkit's sink. Its menu commands, commands,
// timers and shapes go into the toolkit, while its layers, description, full-screen state and
// picture actions stay with the window.
class RecordingDrawingWindow final : public DrawingWindow, private RecordingWindow {
public:
    RecordingDrawingWindow(RecordingToolkit& toolkit, OpSink sink);
    void setcaption(const std::string& caption) override { title = caption; }
    void hide() override { shown = false; }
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
    void addcommand(const Command& command, Handler run) override;
    void setcommandcaption(const std::string& name, const std::string& caption) override;
    void setcommandchecked(const std::string& name, bool checked) override;
    std::vector<Command> commands() const override;
    void addlayer(const Layer& layer) override { shownlayers.push_back(&layer); }
    // Scenes are built on demand from the layers, so a change needs nothing recorded here.
    void layerchanged(const Layer& /*layer*/) override {}
    void describe(const std::string& part, const std::string& text) override;
    void setfullscreen(bool on) override;
    bool fullscreen() const override { return full; }
    void watchfullscreen(std::function<void(bool)> watcher) override {
        fullscreenwatchers.push_back(std::move(watcher));
    }
    // The picture actions are only counted, and printouts kept, for a test to read back.
    void copypicture() override { ++copies; }
    void savepicture() override { ++saves; }
    void printpicture(const Printout& printout) override { printouts.push_back(printout); }

    std::string caption() const { return title; }
    bool visible() const { return shown; }
    Colour backcolor() const { return back; }
    const std::vector<const Layer*>& layers() const { return shownlayers; }
    // The layers' scenes over a picture of that view, in the order drawn.
    std::vector<Scene> scenes(const View& view) const;
    // The picture's description, its parts joined as a screen reader hears them.
    std::string description() const;
    int copied() const { return copies; }
    int saved() const { return saves; }
    const std::vector<Printout>& printed() const { return printouts; }

private:
    // Hands every call to the sink given at construction.
    RecordingSurface drawing;
    Colour back = 0;
    // Not owned; each layer must outlive its use by scenes.
    std::vector<const Layer*> shownlayers;
    // The names this window added through addcommand, in order, including repeats.
    std::vector<std::string> commandorder;
    // Part and text pairs in the order each part was first described.
    std::vector<std::pair<std::string, std::string>> descriptions;
    bool full = false;
    // Run in order on each real change of full-screen state.
    std::vector<std::function<void(bool)>> fullscreenwatchers;
    int copies = 0;
    int saves = 0;
    std::vector<Printout> printouts;
};

// A form window that files its controls in the toolkit and tracks their order and lowest edge. A
// panel also carries a close handler.
class RecordingFormWindow final : public FormWindow, private RecordingWindow {
public:
    // closed: what the user's close box runs; none for the program's own windows.
    explicit RecordingFormWindow(RecordingToolkit& toolkit, Handler closed = {})
        : RecordingWindow(toolkit), closed(std::move(closed)) {}
    void setcaption(const std::string& caption) override { title = caption; }
    void hide() override { shown = false; }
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
    Label& addcaption(const Identity& identity, const Twips& place,
                      const std::string& text) override;
    Toggle& addtoggle(const Identity& box, const Identity& caption, const Twips& place,
                      std::function<void(bool)> changed) override;
    Button& addbutton(const Identity& identity, const Twips& place, Handler click) override;
    List& addlist(const Identity& identity, const Twips& place,
                  std::function<void(int)> chosen) override;
    Choice& addchoice(const Identity& identity, const std::vector<Identity>& options,
                      const Twips& place, std::function<void(int)> chosen) override;
    Entry& addentry(const Identity& identity, const Twips& place,
                    std::function<void(const std::string&)> entered) override;
    TableView& addtable(const Identity& identity, const Twips& place) override;
    GraphView& addgraph(const Identity& identity, const Twips& place) override;
    // Only counts the rows; placement is left to the caller.
    void newrow() override { ++rows; }
    // The largest top plus height of any control added so far, 0 while the window is empty.
    float bottom() const override { return lowest; }

    std::string caption() const { return title; }
    bool visible() const { return shown; }
    const std::vector<std::string>& tabs() const { return taborder; }
    // The names of the controls in the order added.
    const std::vector<std::string>& controls() const { return order; }
    // As the user's close box: hides the window and runs its handler.
    void close();

private:
    // A feature's control, in the order of controls().
    void placed(const Identity& identity, const Twips& place);
    // Any control: its place, and the window's bottom below it.
    void kept(const Identity& identity, const Twips& place);

    // Run by close when set.
    Handler closed;
    // Stored as given; the names are not checked against the controls.
    std::vector<std::string> taborder;
    // Only controls added through placed appear here, not those added through kept alone.
    std::vector<std::string> order;
    float lowest = 0;
    // How many times newrow was called.
    int rows = 0;
};

// The toolkit without a screen: records what is drawn and lets a test or a
// tool act as the user, by control name.
class RecordingToolkit final : public Toolkit {
public:
    // Screen size in pixels at 15 twips a pixel.
    RecordingToolkit(int screenwidthpx, int screenheightpx, std::string decimalmark, OpSink sink);

    // Both sizes are in twips, from the pixel sizes given to the constructor.
    float screenwidth() const override { return width; }
    float screenheight() const override { return height; }
    std::string decimalmark() const override { return mark; }
    DrawingWindow& newdrawingwindow(const Identity& identity) override;
    FormWindow& newformwindow(const Identity& identity) override;
    FormWindow& newpanel(const Identity& identity, const Twips& place, Handler closed) override;
    void showdocument(const Identity& identity, const std::string& title,
                      const std::string& html) override;
    void setdocument(const Identity& identity, const std::string& title,
                     const std::string& html) override;
    void End() override;
    std::string translate(const char* context, const char* source) const override;
    // Kept for this toolkit's life only: a script or a test starts with nothing kept.
    std::string remembered(const std::string& key) const override;
    // Overwrites any value already kept under the key.
    void remember(const std::string& key, const std::string& value) override { kept[key] = value; }
    // From now on speaks the language of this table, source text to text;
    // none at first.
    void setwords(std::map<std::string, std::string> table) { words = std::move(table); }
    // A language the user may choose, with its table.
    void addlanguage(const std::string& code, std::map<std::string, std::string> table);
    std::vector<std::string> languages() const override;
    std::string language() const override { return spoken; }
    void speak(const std::string& language) override;
    void copytext(const std::string& text) override { clipboard = text; }
    void savetext(const TextFile& file) override { savedfiles.push_back(file); }
    void showcode(const Identity& identity, const std::string& title,
                  const std::string& text) override;
    std::string address() const override { return pageaddress; }
    void setaddress(std::string address) { pageaddress = std::move(address); }

    // What copytext left on the clipboard, the files savetext was given, and
    // the QR code last shown, with its title.
    const std::string& copied() const { return clipboard; }
    const std::vector<TextFile>& saved() const { return savedfiles; }
    // The last code shown, with shown counting every showcode call across all names.
    struct Code {
        std::string name;
        std::string title;
        std::string text;
        int shown = 0;
    };
    const Code& code() const { return lastcode; }

    // True once End has run.
    bool ended() const { return over; }
    // Each named lookup throws std::out_of_range when no control of that kind has the name.
    RecordingScrollBar& scrollbar(const std::string& name);
    RecordingLabel& label(const std::string& name);
    RecordingTextBox& textbox(const std::string& name);
    RecordingCheckBox& checkbox(const std::string& name);
    RecordingTimer& timer(const std::string& name);
    RecordingShape& shape(const std::string& name);
    RecordingToggle& toggle(const std::string& name);
    RecordingButton& button(const std::string& name);
    RecordingList& list(const std::string& name);
    RecordingChoice& choice(const std::string& name);
    RecordingEntry& entry(const std::string& name);
    RecordingTable& table(const std::string& name);
    RecordingGraph& graph(const std::string& name);
    // Runs a menu command's handler; false when there is no such command.
    bool click(const std::string& name);
    // Runs a command of the drawing window, as its menu entry or keys would;
    // false when there is no such command.
    bool command(const std::string& name);
    // Throws std::out_of_range for a name never added as a command; a command's identity follows
    // later setidentity calls.
    const Command& commandof(const std::string& name) const;
    // Whether a checkable command shows its check.
    bool commandchecked(const std::string& name) const;
    // Where a control of a form window was placed, in twips.
    Twips placeof(const std::string& name) const;
    // The document last shown, and its title.
    struct Document {
        std::string name;
        std::string title;
        std::string html;
        int shown = 0;  // how often it was asked for
    };
    const Document& document() const { return lastdocument; }
    RecordingDrawingWindow& drawingwindow(const std::string& name);
    RecordingFormWindow& formwindow(const std::string& name);
    // What a screen reader is told of a window or control, and a menu
    // command's caption, as last set; empty for names never made.
    Identity identity(const std::string& name) const;
    std::string menucaption(const std::string& name) const;

private:
    // The windows file their controls, commands and identities directly in the maps below.
    friend class RecordingDrawingWindow;
    friend class RecordingFormWindow;

    // Shared by every named lookup: returns the control or throws std::out_of_range.
    template <typename T>
    static T& find(const std::map<std::string, std::unique_ptr<T>>& table, const std::string& name);

    // Screen width in twips, 15 for each pixel.
    float width;
    float height;
    std::string mark;
    // Shared by every drawing window the toolkit creates.
    OpSink sink;
    bool over = false;
    // Each map owns its controls by name; a second control under a name replaces and destroys the
    // first.
    std::map<std::string, std::unique_ptr<RecordingDrawingWindow>> drawingwindows;
    std::map<std::string, std::unique_ptr<RecordingFormWindow>> formwindows;
    std::map<std::string, std::unique_ptr<RecordingScrollBar>> scrollbars;
    std::map<std::string, std::unique_ptr<RecordingLabel>> labels;
    std::map<std::string, std::unique_ptr<RecordingTextBox>> textboxes;
    std::map<std::string, std::unique_ptr<RecordingCheckBox>> checkboxes;
    std::map<std::string, std::unique_ptr<RecordingTimer>> timers;
    std::map<std::string, std::unique_ptr<RecordingShape>> shapes;
    std::map<std::string, std::unique_ptr<RecordingToggle>> toggles;
    std::map<std::string, std::unique_ptr<RecordingButton>> buttons;
    std::map<std::string, std::unique_ptr<RecordingList>> lists;
    std::map<std::string, std::unique_ptr<RecordingChoice>> choices;
    std::map<std::string, std::unique_ptr<RecordingEntry>> entries;
    std::map<std::string, std::unique_ptr<RecordingTable>> tables;
    std::map<std::string, std::unique_ptr<RecordingGraph>> graphs;
    // Each command with its handler, shared by all drawing windows, so a name added in two windows
    // keeps the later one.
    std::map<std::string, std::pair<Command, Handler>> commands;
    // Only names set through setcommandchecked; any other reads as unchecked.
    std::map<std::string, bool> commandchecks;
    // Places of the controls added through form windows only.
    std::map<std::string, Twips> places;
    Document lastdocument;
    // Filled by addmenucommand and run by click.
    std::map<std::string, Handler> menucommands;
    std::map<std::string, std::string> menucaptions;
    // The latest identity recorded for each window, control, option and command name.
    std::map<std::string, Identity> identities;
    // The active table, source text to text; empty until setwords or speak.
    std::map<std::string, std::string> words;
    // The values kept through remember, gone with the toolkit.
    std::map<std::string, std::string> kept;
    // The tables from addlanguage by code; speak copies one of them into words.
    std::map<std::string, std::map<std::string, std::string>> wordsof;  // by language
    // Starts as "el" with an empty table, so translate gives back the sources until speak or
    // setwords changes that.
    std::string spoken = "el";
    std::string clipboard;
    std::vector<TextFile> savedfiles;
    Code lastcode;
    // Empty until setaddress.
    std::string pageaddress;
};

}  // namespace platform
