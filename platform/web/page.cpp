/*
 * Makes the toolkit's windows and controls elements of a web page. Each object posts JSON messages
 * through the bridge to create, change or show its element. The page's events come back through
 * input and text, which find a handler by element number among those registered with oninput and
 * ontext. Windows take numbers from the toolkit's newid and create their controls through control,
 * which names the window's number in one "control" message. Many setters post only when the value
 * differs from what was last sent, as the animation repeats them. The drawing window also holds
 * layers and reposts their scenes when the picture resizes.
 */
#include "platform/web/page.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "platform/web/bridge.h"
#include "platform/web/plain.h"

namespace web {

namespace {

using platform::Json;

// A message about the element of that number.
Json about(std::string_view op, int id) {
    // Every message about an element starts with its op and then the element's number under "id".
    Json json = message(op);
    json.key("id").number(id);
    return json;
}

void settext(int id, const std::string& text) {
    Json json = about("text", id);
    json.key("text").string(text);
    post(std::move(json));
}

void setvisible(int id, bool visible) {
    Json json = about("visible", id);
    json.key("on").boolean(visible);
    post(std::move(json));
}

// The op names the flag ("checked", "enabled", "fullscreen"), and the boolean always goes under
// "on".
void setflag(std::string_view op, int id, bool on) {
    Json json = about(op, id);
    json.key("on").boolean(on);
    post(std::move(json));
}

// The key is separate from the op because it differs between them: "value" for a scroll bar,
// "index" for "current", "pixels" for "textsize".
void setnumber(std::string_view op, int id, std::string_view key, double value) {
    Json json = about(op, id);
    json.key(key).number(value);
    post(std::move(json));
}

void setitems(int id, const std::vector<std::string>& items) {
    Json json = about("items", id);
    json.key("items").array();
    for (const std::string& item : items) json.string(item);
    // Closes the items array; post closes only the outer object.
    json.end();
    post(std::move(json));
}

// What the page shows of a control: posted only when it changes, as the
// animation sets many of them again at every step to what they were.
class Shown {
public:
    // With no text given, said is empty, so the first text call always posts. A label passes the
    // caption its control message already carried, so setting that same caption again posts
    // nothing.
    explicit Shown(int id, std::optional<std::string> text = std::nullopt)
        : id(id), said(std::move(text)) {}
    void text(const std::string& text) {
        // Compares the optional with the string: false while nothing has been said yet.
        if (said == text) return;
        said = text;
        settext(id, text);
    }
    void visible(bool visible) {
        if (shown == visible) return;
        shown = visible;
        setvisible(id, visible);
    }
    bool visible() const { return shown; }

    const int id;

private:
    std::optional<std::string> said;
    // Elements start visible, so a first visible(true) posts nothing.
    bool shown = true;
};

class PageScrollBar final : public platform::ScrollBar, public Element {
public:
    PageScrollBar(int id, const platform::ScrollBarSettings& settings, platform::Handler change)
        : id(id),
          shown(id),
          min(settings.min),
          max(settings.max),
          current(settings.value),
          change(std::move(change)) {}
    int value() const override { return current; }
    void setvalue(int value) override {
        // Example: with min 0 and max 100, setvalue(150) posts 100, and it changes current and
        // runs change only if current was not already 100.
        const int next = std::clamp(value, min, max);
        // Posted either way: the element may show another.
        setnumber("value", id, "value", next);
        if (next == current) return;
        // current is updated before change runs, so a handler that reads value() sees the new one.
        current = next;
        change();
    }
    void setvisible(bool visible) override { shown.visible(visible); }

private:
    int id;
    Shown shown;
    int min;
    int max;
    int current;
    platform::Handler change;
};

class PageLabel final : public platform::Label, public Element {
public:
    // Shown starts with the caption the control message already carried, so setting the same
    // caption posts nothing.
    PageLabel(int id, std::string caption) : shown(id, caption), words(std::move(caption)) {}
    std::string caption() const override { return words; }
    void setcaption(const std::string& caption) override {
        words = caption;
        shown.text(words);
        // A new caption drops any spoken words set for the old one, so the page reads the new
        // caption.
        if (!said.empty()) setspoken("");
    }
    bool visible() const override { return shown.visible(); }
    void setvisible(bool visible) override { shown.visible(visible); }
    void setspoken(const std::string& spoken) override {
        if (spoken == said) return;
        said = spoken;
        Json json = about("spoken", shown.id);
        json.key("text").string(said);
        post(std::move(json));
    }

private:
    Shown shown;
    std::string words;
    std::string said;  // empty: the caption itself
};

class PageTextBox final : public platform::TextBox, public Element {
public:
    explicit PageTextBox(int id) : id(id) {}
    std::string text() const override { return contents; }
    void settext(const std::string& text) override {
        contents = text;
        // Posts every time, even when unchanged; web:: is needed because the member settext hides
        // the free function.
        web::settext(id, contents);
    }

private:
    int id;
    std::string contents;
};

class PageCheckBox final : public platform::CheckBox, public Element {
public:
    explicit PageCheckBox(int id) : id(id) {}
    // Reports 1 for checked and 0 for unchecked.
    int value() const override { return checked ? 1 : 0; }
    void setchecked(bool on) override {
        if (on == checked) return;
        checked = on;
        // Posted only when the state changes.
        setflag("checked", id, on);
    }
    // The user's click, which the box already shows.
    void clicked(bool on) { checked = on; }

private:
    int id;
    bool checked = false;
};

class PageToggle final : public platform::Toggle, public Element {
public:
    PageToggle(int id, std::function<void(bool)> changed)
        : shown(id), changed(std::move(changed)) {}
    bool checked() const override { return on; }
    void setchecked(bool checked) override {
        if (checked == on) return;
        // The program's change posts first and then goes through clicked, so changed runs once,
        // just as for the user's click.
        setflag("checked", shown.id, checked);
        clicked(checked);
    }
    // The user's click, which the box already shows.
    void clicked(bool checked) {
        // A click that matches the current state runs nothing, so a repeated report from the page
        // does not run changed twice.
        if (checked == on) return;
        on = checked;
        changed(on);
    }
    void setcaption(const std::string& caption) override { shown.text(caption); }
    void setvisible(bool visible) override { shown.visible(visible); }

private:
    Shown shown;
    std::function<void(bool)> changed;
    bool on = false;
};

class PageButton final : public platform::Button, public Element {
public:
    PageButton(int id, platform::Handler click) : shown(id), handler(std::move(click)) {}
    void setcaption(const std::string& caption) override { shown.text(caption); }
    void setenabled(bool enabled) override {
        if (enabled == on) return;
        on = enabled;
        setflag("enabled", shown.id, on);
    }
    void setvisible(bool visible) override { shown.visible(visible); }
    void clicked() const {
        // A click that reaches a disabled or hidden button runs nothing, whatever the page sent.
        if (on && shown.visible()) handler();
    }

private:
    Shown shown;
    platform::Handler handler;
    bool on = true;
};

// The item of a list or choice shown chosen, and what the user's choice runs.
class Chosen {
public:
    // A list starts at -1, nothing chosen; a choice starts at 0.
    Chosen(int id, int index, std::function<void(int)> handler)
        : id(id), index(index), handler(std::move(handler)) {}
    int current() const { return index; }
    // Runs no handler.
    void show(int next) {
        index = next;
        // Posted even when the index is unchanged.
        setnumber("current", id, "index", index);
    }
    void clicked(int next) {
        // The user's choice is not posted back, since the page already shows it.
        index = next;
        handler(next);
    }

private:
    int id;
    int index;
    std::function<void(int)> handler;
};

class PageList final : public platform::List, public Element {
public:
    PageList(int id, std::function<void(int)> chosen)
        : shown(id), chosen(id, -1, std::move(chosen)) {}
    void setitems(const std::vector<std::string>& items) override {
        // An unchanged list posts nothing and keeps its choice.
        if (items == texts) return;
        texts = items;
        web::setitems(shown.id, texts);
        // Reposts the current index against the new items: current 4 with three items becomes -1.
        setcurrent(chosen.current());
    }
    int current() const override { return chosen.current(); }
    void setcurrent(int index) override {
        // Any index outside 0 to size − 1 is shown as -1, nothing chosen.
        chosen.show(index >= 0 && index < static_cast<int>(texts.size()) ? index : -1);
    }
    void setvisible(bool visible) override { shown.visible(visible); }
    void clicked(int index) { chosen.clicked(index); }

private:
    Shown shown;
    Chosen chosen;
    std::vector<std::string> texts;
};

class PageChoice final : public platform::Choice, public Element {
public:
    PageChoice(int id, std::function<void(int)> chosen)
        : id(id), chosen(id, 0, std::move(chosen)) {}
    int current() const override { return chosen.current(); }
    // Posts the index as given.
    void setcurrent(int index) override { chosen.show(index); }
    // The captions are posted every time; the current index is not reposted with them.
    void setcaptions(const std::vector<std::string>& captions) override { setitems(id, captions); }
    void clicked(int index) { chosen.clicked(index); }

private:
    int id;
    Chosen chosen;
};

class PageEntry final : public platform::Entry, public Element {
public:
    explicit PageEntry(int id) : shown(id) {}
    std::string text() const override { return contents; }
    void settext(const std::string& text) override {
        contents = text;
        web::settext(shown.id, contents);
    }
    void setvisible(bool visible) override { shown.visible(visible); }
    // The user's typing updates contents without posting, since the page already shows it.
    void typed(const std::string& text) { contents = text; }

private:
    Shown shown;
    std::string contents;
};

// Plain data an element shows, posted under op only when it changes.
template <typename Data>
class Shows {
public:
    // op is held as a view, so its characters must outlive this object; both callers pass string
    // literals.
    Shows(int id, std::string_view op) : id(id), op(op) {}
    void show(const Data& next) {
        // Compares with what was last posted; the op doubles as the key the data is written under.
        if (next == data) return;
        data = next;
        Json json = about(op, id);
        json.key(op);
        write(json, data);
        post(std::move(json));
    }

private:
    int id;
    std::string_view op;
    Data data;
};

class PageTable final : public platform::TableView, public Element {
public:
    explicit PageTable(int id) : shown(id), rows(id, "table") {}
    void settable(const platform::Table& table) override { rows.show(table); }
    int selected() const override { return row; }
    void setvisible(bool visible) override { shown.visible(visible); }
    // The page's row choice is only stored: no handler runs and nothing is posted.
    void select(int index) { row = index; }

private:
    Shown shown;
    Shows<platform::Table> rows;
    // -1 until the page reports a row.
    int row = -1;
};

class PageGraph final : public platform::GraphView, public Element {
public:
    explicit PageGraph(int id) : shown(id), lines(id, "graph") {}
    void setgraph(const platform::Graph& graph) override { lines.show(graph); }
    void setvisible(bool visible) override { shown.visible(visible); }

private:
    Shown shown;
    Shows<platform::Graph> lines;
};

// Ticks every interval while enabled, as the desktop's timer does; the page
// runs the ticks due at each of its frames.
class PageTimer final : public platform::Timer, public Element {
public:
    // The interval is raised to platform::shortestinterval at least, and the constructor posts the
    // timer's state at once, enabled.
    PageTimer(int id, int intervalms, platform::Handler tick)
        : id(id),
          every(std::max(intervalms, platform::shortestinterval)),
          handler(std::move(tick)) {
        // The page learns of the timer here, before any tick can come.
        tell();
    }
    bool enabled() const override { return on; }
    void setenabled(bool enabled) override {
        // Posted even when unchanged, and again after any interval change, so the page always
        // holds both values.
        on = enabled;
        tell();
    }
    int interval() const override { return every; }
    void setinterval(int intervalms) override {
        every = std::max(intervalms, platform::shortestinterval);
        tell();
    }
    void tick() const {
        // The page sends ticks under the timer's number; a disabled timer ignores any that still
        // arrive.
        if (on) handler();
    }

private:
    void tell() const {
        Json json = about("timer", id);
        json.key("on").boolean(on).key("interval").number(every);
        post(std::move(json));
    }

    int id;
    int every;
    platform::Handler handler;
    bool on = true;
};

class PageBand final : public platform::Shape, public Element {
public:
    // Sets the band's fill on the picture once; the picture is held by reference and must outlive
    // this object.
    PageBand(Picture& picture, platform::Colour fill) : picture(picture) {
        picture.setbandfill(fill);
    }
    // The band's top is set in world coordinates.
    void settop(float worldy) override { picture.setbandtop(worldy); }

private:
    Picture& picture;
};

// A window of either kind: a section of the page.
template <typename Kind>
class PageWindow : public Kind, public Element {
public:
    // Takes a new number from the toolkit and posts a "window" message with the kind and identity,
    // before any control of the window can name it.
    PageWindow(PageToolkit& toolkit, std::string_view kind, const platform::Identity& identity)
        : toolkit(toolkit), id(toolkit.newid()) {
        Json json = about("window", id);
        json.key("kind").string(kind).key("identity");
        write(json, identity);
        post(std::move(json));
    }
    void setcaption(const std::string& text) override { settext(id, text); }
    void hide() override { setvisible(id, false); }
    // The place is only stored and reported back; nothing is posted.
    void setplace(const platform::Twips& place) override { outer = place; }
    platform::Twips place() const override { return outer; }
    void show() override { setvisible(id, true); }
    // The window's number: the page looks in that window first.
    void setidentity(const platform::Identity& identity) override {
        Json json = about("identity", id);
        json.key("identity");
        write(json, identity);
        post(std::move(json));
    }

protected:
    // A new element of this window, of that kind and identity, with what
    // else the kind needs.
    template <typename More>
    int control(std::string_view kind, const platform::Identity& identity, More more) {
        // Controls take their numbers from the same newid as windows.
        const int element = toolkit.newid();
        Json json = about("control", element);
        json.key("window").number(id).key("kind").string(kind).key("identity");
        write(json, identity);
        // more writes the kind's extra keys into the same object, after the window, kind and
        // identity.
        more(json);
        post(std::move(json));
        return element;
    }
    int control(std::string_view kind, const platform::Identity& identity) {
        // A control whose kind needs no extra keys.
        return control(kind, identity, [](Json&) {});
    }

    PageToolkit& toolkit;
    const int id;

private:
    platform::Twips outer;
};

}  // namespace

class PageDrawingWindow final : public PageWindow<platform::DrawingWindow> {
public:
    PageDrawingWindow(PageToolkit& toolkit, const platform::Identity& identity)
        : PageWindow(toolkit, "drawing", identity) {}
    void setmenucaption(const std::string& name, const std::string& caption) override {
        // A name never added is ignored.
        if (const auto found = menu.find(name); found != menu.end())
            settext(found->second, caption);
    }
    void setbackcolor(platform::Colour colour) override { toolkit.picture().setbackcolor(colour); }
    platform::Surface& surface() override { return toolkit.picture(); }
    void addmenucommand(const platform::Identity& identity, const std::string& caption,
                        platform::Handler click) override {
        const int item =
            control("menu", identity, [&](Json& json) { json.key("caption").string(caption); });
        menu[identity.name] = item;
        // The page's value is dropped; a menu item only runs click.
        toolkit.oninput(item, [click = std::move(click)](int) { click(); });
    }
    platform::Timer& addtimer(const platform::Identity& /*identity*/, int intervalms,
                              platform::Handler tick) override {
        // The number is taken before the timer is made, because its constructor posts under that
        // number.
        const int timerid = toolkit.newid();
        auto& timer =
            toolkit.keep(std::make_unique<PageTimer>(timerid, intervalms, std::move(tick)));
        // The page's ticks arrive as input under the timer's number; ontimer hands the timer to
        // the toolkit.
        toolkit.oninput(timerid, [&timer](int) { timer.tick(); });
        toolkit.ontimer(timer);
        return timer;
    }
    platform::Shape& addshape(const platform::ShapeSettings& settings) override {
        // Each shape is a band over the toolkit's picture; only settings.fill is used.
        return toolkit.keep(std::make_unique<PageBand>(toolkit.picture(), settings.fill));
    }

    void addcommand(const platform::Command& command, platform::Handler run) override {
        const int item = control("command", command.identity, [&](Json& json) {
            json.key("caption").string(command.caption).key("keys").string(command.keys);
            json.key("checkable").boolean(command.checkable);
            json.key("fullscreenkeys").boolean(command.fullscreenkeys);
        });
        // Each command is held by name, to find its element for later captions and checks, and as
        // a copy, so commands() reports current captions and identities.
        commandids[command.identity.name] = item;
        added.push_back(command);
        toolkit.oninput(item, [run = std::move(run)](int) { run(); });
    }
    void setcommandcaption(const std::string& name, const std::string& caption) override {
        if (const auto found = commandids.find(name); found != commandids.end()) {
            // The page is told only if the command has an element; the stored copy is updated
            // either way.
            settext(found->second, caption);
        }
        for (platform::Command& command : added) {
            if (command.identity.name == name) command.caption = caption;
        }
    }
    std::vector<platform::Command> commands() const override { return added; }
    void setidentity(const platform::Identity& identity) override {
        PageWindow::setidentity(identity);
        for (platform::Command& command : added) {
            // Only the command with the same name takes the new identity.
            if (command.identity.name == identity.name) command.identity = identity;
        }
    }
    void setcommandchecked(const std::string& name, bool checked) override {
        if (const auto found = commandids.find(name); found != commandids.end()) {
            // Posted even when unchanged; a name never added is ignored.
            setflag("checked", found->second, checked);
        }
    }
    void addlayer(const platform::Layer& layer) override {
        // Layers are held by address, not owned, so each must stay alive for as long as the window
        // may ask for its scene.
        layers.push_back(&layer);
        // A layer's index is its place in the order it was added, and the page gets its scene at
        // once.
        postlayer(layers.size() - 1);
    }
    void layerchanged(const platform::Layer& layer) override {
        // Found by address; a layer that was never added is ignored.
        const auto found = std::find(layers.begin(), layers.end(), &layer);
        if (found != layers.end()) postlayer(static_cast<std::size_t>(found - layers.begin()));
    }
    void describe(const std::string& part, const std::string& text) override {
        // Parts keep the order they were first described in, and a repeated part replaces its text
        // in place.
        const auto found = std::find_if(parts.begin(), parts.end(),
                                        [&](const auto& each) { return each.first == part; });
        if (found == parts.end()) {
            parts.emplace_back(part, text);
        } else {
            found->second = text;
        }
        std::string joined;
        for (const auto& [name, said] : parts) {
            // Empty texts are skipped, so describing a part as "" drops it: parts a "Ray", b ""
            // and c "Lens" give "Ray Lens".
            if (said.empty()) continue;
            joined += (joined.empty() ? "" : " ") + said;
        }
        // Posts only when the joined text differs from the last one posted.
        if (joined == described) return;
        described = joined;
        Json json = about("describe", id);
        json.key("text").string(described);
        post(std::move(json));
    }
    void setfullscreen(bool on) override {
        if (on == full) return;
        // Posts the request, then records it and tells the watchers, so the page's later report of
        // the same state is already done and runs nothing.
        setflag("fullscreen", id, on);
        fullscreenchanged(on);
    }
    bool fullscreen() const override { return full; }
    void watchfullscreen(std::function<void(bool)> watcher) override {
        watchers.push_back(std::move(watcher));
    }
    void copypicture() override { post(about("copy", id)); }
    void savepicture() override { post(about("save", id)); }
    void printpicture(const platform::Printout& printout) override {
        Json json = about("print", id);
        json.key("lines").array();
        for (const std::string& line : printout.lines) json.string(line);
        // Each array is closed with end before the next key is written.
        json.end().key("tables").array();
        for (const platform::Table& table : printout.tables) write(json, table);
        json.end().key("graphs").array();
        for (const platform::Graph& graph : printout.graphs) write(json, graph);
        json.end();
        post(std::move(json));
    }

    void fullscreenchanged(bool on) {
        // The program's requests and the page's reports both come here, and this check makes each
        // change reach the watchers once.
        if (on == full) return;
        full = on;
        for (const auto& watcher : watchers) watcher(full);
    }
    // Every layer's scene for the picture as it now is.
    void relayer() {
        // Every layer gets a fresh view, because the picture's size or mapping may have changed.
        for (std::size_t i = 0; i < layers.size(); ++i) postlayer(i);
    }

private:
    // A layer's scene with the view it was made for; none before the picture has a size.
    void postlayer(std::size_t index) const {
        const Picture& picture = toolkit.picture();
        // With a width or height of 0, nothing is posted.
        if (picture.width() == 0 || picture.height() == 0) return;
        // The width and height are the picture's size divided by its pixel ratio. The scales are
        // the pixel distance of one world unit: worldtopixelx(0) = 40 and worldtopixelx(1) = 52
        // give an x0 of 40 and an xscale of 12.
        platform::View view{.width = picture.width() / picture.pixelratio(),
                            .height = picture.height() / picture.pixelratio(),
                            .x0 = picture.worldtopixelx(0),
                            .xscale = picture.worldtopixelx(1) - picture.worldtopixelx(0),
                            .y0 = picture.worldtopixely(0),
                            .yscale = picture.worldtopixely(1) - picture.worldtopixely(0),
                            .measure = measure,
                            .screen = toolkit.screenheight() / 15};
        Json json = about("layer", id);
        json.key("index").number(static_cast<double>(index)).key("view");
        write(json, view);
        json.key("scene");
        // The scene is made now, for this view, and sent in the same message as the view.
        write(json, layers[index]->scene(view));
        post(std::move(json));
    }

    // Menu item names to their element numbers, for setmenucaption.
    std::map<std::string, int> menu;
    // Command names to their element numbers, for captions and checks.
    std::map<std::string, int> commandids;
    std::vector<platform::Command> added;
    // Not owned; an index here is the index the page knows the layer by.
    std::vector<const platform::Layer*> layers;
    // Each described part with its latest text, in the order first described.
    std::vector<std::pair<std::string, std::string>> parts;
    // The joined text last posted, so an unchanged description posts nothing.
    std::string described;
    bool full = false;
    std::vector<std::function<void(bool)>> watchers;
};

namespace {

class PageFormWindow final : public PageWindow<platform::FormWindow> {
public:
    // A "form" is sent a font size from the screen height; a "panel" is sent none.
    PageFormWindow(PageToolkit& toolkit, std::string_view kind, const platform::Identity& identity,
                   platform::Handler closed = {})
        : PageWindow(toolkit, kind, identity) {
        // The controls window's words, to be read from the back of a room.
        if (kind == "form") {
            // With a screen 1080 pixels tall, windowtext gives 22 pixels.
            setnumber("textsize", id, "pixels", platform::windowtext(toolkit.screenheight() / 15));
        }
        if (closed) {
            // The page's input under the window's own number hides the window first and then runs
            // closed; this is captured, so the window must outlive that handler.
            toolkit.oninput(id, [this, closed = std::move(closed)](int) {
                hide();
                closed();
            });
        }
    }
    platform::CheckBox& addcheckbox(const platform::Identity& identity,
                                    const platform::Twips& place,
                                    const std::string& /*caption*/) override {
        // The caption beside it is a label of its own, as on the desktop.
        const int box = placed("checkbox", identity, place);
        auto& checkbox = toolkit.keep(std::make_unique<PageCheckBox>(box));
        // A click only records the state; the check box runs no handler.
        toolkit.oninput(box, [&checkbox](int value) { checkbox.clicked(value != 0); });
        return checkbox;
    }
    platform::Label& addlabel(const platform::Identity& identity, const platform::Twips& place,
                              const std::string& caption, bool windowbackground) override {
        // The place counts toward bottom, though the page is not sent it.
        kept(place);
        const int label = control("label", identity, [&](Json& json) {
            json.key("text").string(caption).key("windowbackground").boolean(windowbackground);
        });
        return toolkit.keep(std::make_unique<PageLabel>(label, caption));
    }
    platform::ScrollBar& addscrollbar(const platform::ScrollBarSettings& s,
                                      platform::Handler change) override {
        kept(s.place);
        const int bar = control("scrollbar", s.identity, [&](Json& json) {
            json.key("min").number(s.min).key("max").number(s.max).key("value").number(s.value);
            json.key("large").number(s.largechange).key("small").number(s.smallchange);
            json.key("divisor").number(s.divisor);
        });
        auto& scrollbar = toolkit.keep(std::make_unique<PageScrollBar>(bar, s, std::move(change)));
        // The page's input goes through setvalue, which clamps, posts and runs change only on a
        // real change.
        toolkit.oninput(bar, [&scrollbar](int value) { scrollbar.setvalue(value); });
        return scrollbar;
    }
    platform::TextBox& addtextbox(const platform::Identity& identity,
                                  const platform::Twips& place) override {
        // Read only: the page takes no typing in it.
        return toolkit.keep(std::make_unique<PageTextBox>(placed("textbox", identity, place)));
    }
    // The page's elements follow one another in the order the window made
    // them, which is the order they are read in.
    void settaborder(const std::vector<std::string>& /*names*/) override {}

    platform::Label& addcaption(const platform::Identity& identity, const platform::Twips& place,
                                const std::string& text) override {
        kept(place);
        const int caption =
            control("caption", identity, [&](Json& json) { json.key("text").string(text); });
        return toolkit.keep(std::make_unique<PageLabel>(caption, text));
    }
    platform::Toggle& addtoggle(const platform::Identity& box, const platform::Identity& caption,
                                const platform::Twips& place,
                                std::function<void(bool)> changed) override {
        kept(place);
        const int element = control("toggle", box, [&](Json& json) {
            json.key("caption");
            // The caption is sent as an identity, and the toggle's Shown starts with no text, so
            // its first setcaption always posts.
            write(json, caption);
        });
        auto& toggle = toolkit.keep(std::make_unique<PageToggle>(element, std::move(changed)));
        toolkit.oninput(element, [&toggle](int value) { toggle.clicked(value != 0); });
        return toggle;
    }
    platform::Button& addbutton(const platform::Identity& identity, const platform::Twips& place,
                                platform::Handler click) override {
        const int element = placed("button", identity, place);
        auto& button = toolkit.keep(std::make_unique<PageButton>(element, std::move(click)));
        // The page's value is ignored; clicked checks that the button is enabled and visible.
        toolkit.oninput(element, [&button](int) { button.clicked(); });
        return button;
    }
    platform::List& addlist(const platform::Identity& identity, const platform::Twips& place,
                            std::function<void(int)> chosen) override {
        const int element = placed("list", identity, place);
        auto& list = toolkit.keep(std::make_unique<PageList>(element, std::move(chosen)));
        // The page's index goes straight to the chosen handler and is not posted back.
        toolkit.oninput(element, [&list](int index) { list.clicked(index); });
        return list;
    }
    platform::Choice& addchoice(const platform::Identity& identity,
                                const std::vector<platform::Identity>& options,
                                const platform::Twips& place,
                                std::function<void(int)> chosen) override {
        kept(place);
        const int element = control("choice", identity, [&](Json& json) {
            json.key("options").array();
            // Each option is sent as an identity, in order, so the page's index counts from the
            // first.
            for (const platform::Identity& option : options) write(json, option);
            json.end();
        });
        auto& choice = toolkit.keep(std::make_unique<PageChoice>(element, std::move(chosen)));
        toolkit.oninput(element, [&choice](int index) { choice.clicked(index); });
        return choice;
    }
    platform::Entry& addentry(const platform::Identity& identity, const platform::Twips& place,
                              std::function<void(const std::string&)> entered) override {
        const int element = placed("entry", identity, place);
        auto& entry = toolkit.keep(std::make_unique<PageEntry>(element));
        // The entry stores the text before entered runs, so a handler that reads text() already
        // sees the new one.
        toolkit.ontext(element, [&entry, entered = std::move(entered)](const std::string& text) {
            entry.typed(text);
            entered(text);
        });
        return entry;
    }
    platform::TableView& addtable(const platform::Identity& identity,
                                  const platform::Twips& place) override {
        const int element = placed("table", identity, place);
        auto& table = toolkit.keep(std::make_unique<PageTable>(element));
        toolkit.oninput(element, [&table](int row) { table.select(row); });
        return table;
    }
    platform::GraphView& addgraph(const platform::Identity& identity,
                                  const platform::Twips& place) override {
        return toolkit.keep(std::make_unique<PageGraph>(placed("graph", identity, place)));
    }
    void newrow() override { post(about("newrow", id)); }
    // The lowest bottom edge of any control placed so far, in the places' units; 0 before any.
    float bottom() const override { return lowest; }

private:
    // Places at top 100 with height 300, and at top 600 with height 200, leave lowest at 800.
    void kept(const platform::Twips& place) { lowest = std::max(lowest, place.top + place.height); }
    int placed(std::string_view kind, const platform::Identity& identity,
               const platform::Twips& place) {
        kept(place);
        // A control whose place counts toward bottom and whose kind needs no extra keys.
        return control(kind, identity);
    }

    float lowest = 0;
};

}  // namespace

// Screen sizes are stored multiplied by 15: 1920 × 1080 pixels become 28800 × 16200.
PageToolkit::PageToolkit(double screenwidthpx, double screenheightpx, std::string decimalmark)
    : width(static_cast<float>(screenwidthpx * 15)),
      height(static_cast<float>(screenheightpx * 15)),
      mark(std::move(decimalmark)) {}

PageToolkit::~PageToolkit() = default;

platform::DrawingWindow& PageToolkit::newdrawingwindow(const platform::Identity& identity) {
    auto& window = keep(std::make_unique<PageDrawingWindow>(*this, identity));
    // Only the latest drawing window receives fullscreen reports and relayer calls.
    drawingwindow = &window;
    return window;
}

platform::FormWindow& PageToolkit::newformwindow(const platform::Identity& identity) {
    return keep(std::make_unique<PageFormWindow>(*this, "form", identity));
}

platform::FormWindow& PageToolkit::newpanel(const platform::Identity& identity,
                                            const platform::Twips& place,
                                            platform::Handler closed) {
    auto& panel =
        keep(std::make_unique<PageFormWindow>(*this, "panel", identity, std::move(closed)));
    // The panel's place is only stored, not posted.
    panel.setplace(place);
    return panel;
}

void PageToolkit::showdocument(const platform::Identity& identity, const std::string& title,
                               const std::string& html) {
    document(identity, title, html, true);
}

void PageToolkit::setdocument(const platform::Identity& identity, const std::string& title,
                              const std::string& html) {
    document(identity, title, html, false);
}

void PageToolkit::document(const platform::Identity& identity, const std::string& title,
                           const std::string& html, bool show) {
    Json json = message("document");
    json.key("identity");
    write(json, identity);
    // One message serves both callers; show tells the page whether to open the document too.
    json.key("title").string(title).key("html").string(html).key("show").boolean(show);
    post(std::move(json));
}

void PageToolkit::End() {
    // Timers are disabled first, each posting its state. Then both handler maps are emptied, so
    // later page events find nothing and return false, and the end message goes last.
    for (platform::Timer* timer : timers) timer->setenabled(false);
    inputs.clear();
    texts.clear();
    post(message("end"));
}

namespace {

std::string key(std::string_view context, std::string_view source) {
    std::string joined(context);
    // The NUL keeps pairs apart: ("ab", "c") and ("a", "bc") give different keys.
    joined += '\0';
    joined += source;
    return joined;
}

}  // namespace

std::string PageToolkit::translate(const char* context, const char* source) const {
    const auto found = translations.find(key(context, source));
    // A text with no translation comes back as the source itself.
    return found == translations.end() ? source : found->second;
}

namespace {

// The next of the parts each ended by a NUL.
std::string_view nextpart(std::string_view& entries) {
    const auto end = entries.find('\0');
    const std::string_view part = entries.substr(0, end);
    // With no NUL left, the rest is the part and entries becomes empty, which ends the callers'
    // loops: "a\0b" gives "a", then "b".
    entries.remove_prefix(end == std::string_view::npos ? entries.size() : end + 1);
    return part;
}

}  // namespace

void PageToolkit::setlanguage(std::string_view entries) {
    // Each call replaces every translation with the new set.
    translations.clear();
    while (!entries.empty()) {
        const std::string_view context = nextpart(entries);
        const std::string_view source = nextpart(entries);
        // Entries come in threes: context, source, translation. A later duplicate wins, and a
        // missing part reads as empty.
        translations.insert_or_assign(key(context, source), std::string(nextpart(entries)));
    }
}

void PageToolkit::setremembered(std::string_view entries) {
    // Replaces everything remembered with the page's name and value pairs; nothing is posted back.
    kept.clear();
    while (!entries.empty()) {
        const std::string_view name = nextpart(entries);
        kept.insert_or_assign(std::string(name), std::string(nextpart(entries)));
    }
}

std::string PageToolkit::remembered(const std::string& name) const {
    const auto found = kept.find(name);
    // A name never remembered gives an empty string.
    return found == kept.end() ? std::string() : found->second;
}

void PageToolkit::remember(const std::string& name, const std::string& value) {
    // Kept here so remembered sees it at once, and posted so the page keeps it too.
    kept[name] = value;
    Json json = message("remember");
    json.key("key").string(name).key("value").string(value);
    post(std::move(json));
}

void PageToolkit::setlanguages(std::string_view codes) {
    // Each code ends with a NUL, and the list replaces any before it.
    known.clear();
    while (!codes.empty()) known.emplace_back(nextpart(codes));
}

std::vector<std::string> PageToolkit::languages() const {
    // With no list given, only the language spoken is reported.
    return known.empty() ? std::vector<std::string>{spoken} : known;
}

void PageToolkit::speak(const std::string& language) {
    // The script takes the language's words and hands them back through
    // setlanguage before this returns.
    Json json = message("speak");
    json.key("language").string(language);
    post(std::move(json));
    // Recorded only after the post returns.
    spoken = language;
}

void PageToolkit::copytext(const std::string& text) {
    Json json = message("copytext");
    json.key("text").string(text);
    post(std::move(json));
}

void PageToolkit::savetext(const platform::TextFile& file) {
    Json json = message("savetext");
    json.key("name").string(file.name).key("type").string(file.type).key("text").string(file.text);
    post(std::move(json));
}

void PageToolkit::showcode(const platform::Identity& identity, const std::string& title,
                           const std::string& text) {
    Json json = message("code");
    json.key("identity");
    write(json, identity);
    json.key("title").string(title).key("text").string(text);
    post(std::move(json));
}

bool PageToolkit::input(int id, int value) {
    const auto it = inputs.find(id);
    // false tells the caller that no handler has that number, for instance after End.
    if (it == inputs.end()) return false;
    // A handler may end the program, and with it this one.
    const auto handler = it->second;
    handler(value);
    return true;
}

bool PageToolkit::text(int id, const std::string& text) {
    const auto it = texts.find(id);
    if (it == texts.end()) return false;
    // Copied for the same reason as in input: the handler may clear texts.
    const auto handler = it->second;
    handler(text);
    return true;
}

void PageToolkit::fullscreenchanged(bool on) {
    // With no drawing window, the report is ignored.
    if (drawingwindow != nullptr) drawingwindow->fullscreenchanged(on);
}

void PageToolkit::resize(int width, int height, double ratio) {
    // The picture takes the new size first, so each layer's view is built from it.
    drawing.resize(width, height, ratio);
    relayer();
}

void PageToolkit::relayer() {
    if (drawingwindow != nullptr) drawingwindow->relayer();
}

}  // namespace web
