#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/colour.h"
#include "platform/graph.h"
#include "platform/scene.h"
#include "platform/surface.h"

namespace platform {

// Window places and sizes, in twips.
struct Twips {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
};

// Name (for tests and tools), and what a screen reader says of a control.
struct Identity {
    std::string name;
    std::string accessiblename;
    std::string description;
};

using Handler = std::function<void()>;

class ScrollBar {
public:
    virtual ~ScrollBar() = default;
    virtual int value() const = 0;
    // Runs the change handler before returning, and only when the value differs.
    virtual void setvalue(int value) = 0;
    virtual void setvisible(bool visible) = 0;
};

class Label {
public:
    virtual ~Label() = default;
    virtual std::string caption() const = 0;
    virtual void setcaption(const std::string& caption) = 0;
    virtual bool visible() const = 0;
    virtual void setvisible(bool visible) = 0;
    // What a screen reader says for the caption, where its letters would be
    // misread (look-alikes from another alphabet), until the next caption.
    virtual void setspoken(const std::string& spoken) = 0;
};

class TextBox {
public:
    virtual ~TextBox() = default;
    virtual std::string text() const = 0;
    virtual void settext(const std::string& text) = 0;
};

class CheckBox {
public:
    virtual ~CheckBox() = default;
    // 1 when checked.
    virtual int value() const = 0;
    // As the user's click would leave it; the program reads it when it needs it.
    virtual void setchecked(bool checked) = 0;
};

// A lesson tool's switch: a check box with its caption beside it.
class Toggle {
public:
    virtual ~Toggle() = default;
    virtual bool checked() const = 0;
    // Runs the change handler before returning, and only when the state differs.
    virtual void setchecked(bool checked) = 0;
    virtual void setcaption(const std::string& caption) = 0;
    virtual void setvisible(bool visible) = 0;
};

class Button {
public:
    virtual ~Button() = default;
    virtual void setcaption(const std::string& caption) = 0;
    virtual void setenabled(bool enabled) = 0;
    virtual void setvisible(bool visible) = 0;
};

// A drop-down list: one of its items chosen, or none.
class List {
public:
    virtual ~List() = default;
    // New texts for the items; the chosen place stays chosen where it still exists.
    virtual void setitems(const std::vector<std::string>& items) = 0;
    // -1: none.
    virtual int current() const = 0;
    // Shows that item as chosen, or none for -1; runs no handler.
    virtual void setcurrent(int index) = 0;
    virtual void setvisible(bool visible) = 0;
};

// Radio buttons: always one of the options chosen.
class Choice {
public:
    virtual ~Choice() = default;
    virtual int current() const = 0;
    // Runs no handler.
    virtual void setcurrent(int index) = 0;
    virtual void setcaptions(const std::vector<std::string>& captions) = 0;
};

// A line the user types; the handler takes it when Return is pressed.
class Entry {
public:
    virtual ~Entry() = default;
    virtual std::string text() const = 0;
    virtual void settext(const std::string& text) = 0;
    virtual void setvisible(bool visible) = 0;
};

class TableView {
public:
    virtual ~TableView() = default;
    virtual void settable(const Table& table) = 0;
    // The body row the user last chose, -1 for none.
    virtual int selected() const = 0;
    virtual void setvisible(bool visible) = 0;
};

class GraphView {
public:
    virtual ~GraphView() = default;
    virtual void setgraph(const Graph& graph) = 0;
    virtual void setvisible(bool visible) = 0;
};

// The shortest interval a timer on a screen keeps, in milliseconds: 1 ms asks
// for "as often as you can", and a steady frame rate looks smoother.
inline constexpr int shortestinterval = 16;

class Timer {
public:
    virtual ~Timer() = default;
    virtual bool enabled() const = 0;
    virtual void setenabled(bool enabled) = 0;
    // How often it ticks, in milliseconds; a stopped timer stays stopped.
    virtual int interval() const = 0;
    virtual void setinterval(int intervalms) = 0;
};

// A filled rectangle whose top edge follows the window's world scale.
class Shape {
public:
    virtual ~Shape() = default;
    virtual void settop(float worldy) = 0;
};

struct ScrollBarSettings {
    Identity identity;
    Twips place;
    int min = 0;
    int max = 0;
    int value = 0;
    int largechange = 1;
    int smallchange = 1;
    // A screen reader hears the value over this: a ratio kept in hundredths
    // is heard as the ratio.
    int divisor = 1;
};

struct ShapeSettings {
    Identity identity;
    Twips place;  // left and size physical; top set later in world units
    Colour fill = 0;
};

class Window {
public:
    virtual ~Window() = default;
    virtual void setcaption(const std::string& caption) = 0;
    // Hidden again until the next show.
    virtual void hide() = 0;
    // Outer frame, in twips.
    virtual void setplace(const Twips& outer) = 0;
    virtual Twips place() const = 0;
    // Modeless; a visible window comes to the front.
    virtual void show() = 0;
    // What a screen reader says of the window itself, or of its control of
    // that name, once the language has changed.
    virtual void setidentity(const Identity& identity) = 0;
};

// A command of the drawing window beyond its menu bar: in its context menu
// (when it has a caption) and on its keys, in both windows.
struct Command {
    Identity identity;
    std::string caption;
    // As written on a keyboard: "F11", "Ctrl+S", ".", "Left"; empty for none.
    std::string keys;
    bool checkable = false;
    // The keys act only while the picture fills the screen, where no
    // control can take them; the command itself stays in the menu.
    bool fullscreenkeys = false;
};

// A printed page: the picture, lines of text under it and, when it has
// rows, a table under them.
struct Printout {
    std::vector<std::string> lines;
    std::vector<Table> tables;
    // Under the tables, each across the page's width.
    std::vector<Graph> graphs;
};

// A text file the user names where it goes: its name as offered, its kind
// (a MIME type) and its contents, UTF-8.
struct TextFile {
    std::string name;
    std::string type;
    std::string text;
};

// The window the pictures are drawn on: menu bar, timer, band, drawing surface.
class DrawingWindow : public Window {
public:
    virtual void setbackcolor(Colour colour) = 0;
    virtual Surface& surface() = 0;
    virtual void addmenucommand(const Identity& identity, const std::string& caption,
                                Handler click) = 0;
    // The menu command of that name shows another caption.
    virtual void setmenucaption(const std::string& name, const std::string& caption) = 0;
    virtual Timer& addtimer(const Identity& identity, int intervalms, Handler tick) = 0;
    virtual Shape& addshape(const ShapeSettings& settings) = 0;

    virtual void addcommand(const Command& command, Handler run) = 0;
    virtual void setcommandcaption(const std::string& name, const std::string& caption) = 0;
    virtual void setcommandchecked(const std::string& name, bool checked) = 0;
    // The commands in the order added, as they say of themselves now: their
    // captions, and the words of their identities as setidentity last gave.
    virtual std::vector<Command> commands() const = 0;
    // Drawn over the picture in the order added; the window keeps a
    // reference and asks it for its scene again after layerchanged.
    virtual void addlayer(const Layer& layer) = 0;
    virtual void layerchanged(const Layer& layer) = 0;
    // What a screen reader says of the picture: the parts in the order first
    // given, an empty text leaving its part out.
    virtual void describe(const std::string& part, const std::string& text) = 0;
    // The picture fills the screen, for a projector; watchers hear of every
    // change, the user's own way out included.
    virtual void setfullscreen(bool on) = 0;
    virtual bool fullscreen() const = 0;
    virtual void watchfullscreen(std::function<void(bool on)> watcher) = 0;
    // The picture with its layers: to the clipboard, to a file the user
    // chooses, to a printer with the printout under it.
    virtual void copypicture() = 0;
    virtual void savepicture() = 0;
    virtual void printpicture(const Printout& printout) = 0;
};

// A window of ordinary controls placed in twips within its client area.
class FormWindow : public Window {
public:
    virtual CheckBox& addcheckbox(const Identity& identity, const Twips& place,
                                  const std::string& caption) = 0;
    virtual Label& addlabel(const Identity& identity, const Twips& place,
                            const std::string& caption, bool windowbackground) = 0;
    virtual ScrollBar& addscrollbar(const ScrollBarSettings& settings, Handler change) = 0;
    virtual TextBox& addtextbox(const Identity& identity, const Twips& place) = 0;
    // Keyboard focus follows the order of the names given.
    virtual void settaborder(const std::vector<std::string>& names) = 0;

    // Controls a feature adds. Where a window flows its controls (a panel,
    // the page), places give only their order and a control's row.
    // A text that says what is beside it: no read-out.
    virtual Label& addcaption(const Identity& identity, const Twips& place,
                              const std::string& text) = 0;
    // The box and its caption, each with its identity. The place is the
    // pair's: the box at its left, its caption 360 twips further right
    // across the rest of its width, as the program's own box has it.
    virtual Toggle& addtoggle(const Identity& box, const Identity& caption, const Twips& place,
                              std::function<void(bool checked)> changed) = 0;
    virtual Button& addbutton(const Identity& identity, const Twips& place, Handler click) = 0;
    virtual List& addlist(const Identity& identity, const Twips& place,
                          std::function<void(int index)> chosen) = 0;
    // Its place holds all the options: one under another where it is tall
    // enough for them, else side by side.
    virtual Choice& addchoice(const Identity& identity, const std::vector<Identity>& options,
                              const Twips& place, std::function<void(int index)> chosen) = 0;
    virtual Entry& addentry(const Identity& identity, const Twips& place,
                            std::function<void(const std::string& text)> entered) = 0;
    virtual TableView& addtable(const Identity& identity, const Twips& place) = 0;
    virtual GraphView& addgraph(const Identity& identity, const Twips& place) = 0;
    // In a panel, the controls added next start a new row.
    virtual void newrow() = 0;
    // The lowest bottom edge of the controls so far, in twips: where a
    // feature places the first of its own.
    virtual float bottom() const = 0;
};

class Toolkit {
public:
    virtual ~Toolkit() = default;
    // Screen size in twips.
    virtual float screenwidth() const = 0;
    virtual float screenheight() const = 0;
    // The user's decimal mark, for Format.
    virtual std::string decimalmark() const = 0;
    virtual DrawingWindow& newdrawingwindow(const Identity& identity) = 0;
    virtual FormWindow& newformwindow(const Identity& identity) = 0;
    // A window of a feature's own, its controls in rows, the last table or
    // graph taking the room left; hidden until shown. closed runs when the
    // user closes it.
    virtual FormWindow& newpanel(const Identity& identity, const Twips& place, Handler closed) = 0;
    // A document in a window of its own, shown or brought to the front:
    // HTML with headings, paragraphs, lists, emphasis and code.
    virtual void showdocument(const Identity& identity, const std::string& title,
                              const std::string& html) = 0;
    // New contents for a document shown before, which stays open or closed
    // as it is; nothing for one never shown.
    virtual void setdocument(const Identity& identity, const std::string& title,
                             const std::string& html) = 0;
    // Ends the program at once: no further events.
    virtual void End() = 0;
    // What the program keeps between runs for the user: a value by key, empty
    // for none kept.
    virtual std::string remembered(const std::string& key) const = 0;
    virtual void remember(const std::string& key, const std::string& value) = 0;
    // The chosen language's text for a source text, which is its Greek; the
    // source itself where the language has none.
    virtual std::string translate(const char* /*context*/, const char* source) const {
        return source;
    }
    // The languages the user may choose, by code, the program's own ("el")
    // first, and the one spoken now.
    virtual std::vector<std::string> languages() const { return {"el"}; }
    virtual std::string language() const { return "el"; }
    // Speaks that one of languages() from now on; the program shows its
    // texts again in it when told to (Program::retranslate).
    virtual void speak(const std::string& /*language*/) {}

    // Text on the clipboard, for other programs to paste.
    virtual void copytext(const std::string& text) = 0;
    // Asks the user where the file goes and writes it whole; says so if it
    // could not.
    virtual void savetext(const TextFile& file) = 0;
    // A QR code of the text, large, in a window of its own, with the text
    // under it: for a class to read from the board.
    virtual void showcode(const Identity& identity, const std::string& title,
                          const std::string& text) = 0;
    // Where this program opens as a page, for links to a lesson; empty where
    // that is not known.
    virtual std::string address() const { return {}; }
};

}  // namespace platform
