/*
 * Implements the platform toolkit on a web page. Each window, control, menu command and timer the
 * program makes gets a fresh id from newid, is announced to the page's script through a
 * Module.page call, and is owned by the toolkit through keep. Input travels back by id: the page
 * calls input or text, which run the handler that oninput or ontext registered for that id, and
 * those handlers update the control's local value. Changes made by the program go the other way
 * through page_settext, page_setvalue, page_setvisible and page_timer. Timer ticks also arrive as
 * input on the timer's id, and End disables every registered timer before it drops all handlers.
 */
#include "web/page.h"

#include <emscripten.h>

#include <algorithm>

// The page's side: Module.page, in the page's script.
// clang-format off
EM_JS(void, page_window, (int id, int drawing, const char* name, const char* accessible,
                          const char* description), {
    Module.page.window(id, drawing, UTF8ToString(name), UTF8ToString(accessible),
                       UTF8ToString(description));
});
// UTF8ToString copies each C string into a JavaScript string during the call, so the C string only
// needs to live until the call returns.
EM_JS(void, page_caption, (int id, const char* caption), {
    Module.page.caption(id, UTF8ToString(caption));
});
EM_JS(void, page_show, (int id), { Module.page.show(id); });
EM_JS(void, page_menu, (int window, int id, const char* name, const char* accessible,
                        const char* description, const char* caption), {
    Module.page.menu(window, id, UTF8ToString(name), UTF8ToString(accessible),
                     UTF8ToString(description), UTF8ToString(caption));
});
EM_JS(void, page_checkbox, (int window, int id, const char* name, const char* accessible,
                            const char* description), {
    Module.page.checkbox(window, id, UTF8ToString(name), UTF8ToString(accessible),
                         UTF8ToString(description));
});
EM_JS(void, page_label, (int window, int id, const char* name, const char* accessible,
                         const char* description, const char* caption, int windowbackground), {
    Module.page.label(window, id, UTF8ToString(name), UTF8ToString(accessible),
                      UTF8ToString(description), UTF8ToString(caption), windowbackground);
});
EM_JS(void, page_scrollbar, (int window, int id, const char* name, const char* accessible,
                             const char* description, int min, int max, int value,
                             int largechange, int smallchange), {
    Module.page.scrollbar(window, id, UTF8ToString(name), UTF8ToString(accessible),
                          UTF8ToString(description), min, max, value, largechange, smallchange);
});
EM_JS(void, page_textbox, (int window, int id, const char* name, const char* accessible,
                           const char* description), {
    Module.page.textbox(window, id, UTF8ToString(name), UTF8ToString(accessible),
                        UTF8ToString(description));
});
EM_JS(void, page_settext, (int id, const char* text), {
    Module.page.settext(id, UTF8ToString(text));
});
// Booleans cross as 0 or 1.
EM_JS(void, page_setvisible, (int id, int visible), { Module.page.setvisible(id, visible); });
EM_JS(void, page_setvalue, (int id, int value), { Module.page.setvalue(id, value); });
// Sent on every change to a timer: enabled as 0 or 1, and the interval in milliseconds.
EM_JS(void, page_timer, (int id, int enabled, int intervalms), {
    Module.page.timer(id, enabled, intervalms);
});
EM_JS(void, page_end, (), { Module.page.end(); });
EM_JS(void, page_identity, (const char* name, const char* accessible, const char* description), {
    Module.page.identity(UTF8ToString(name), UTF8ToString(accessible), UTF8ToString(description));
});
EM_JS(void, page_menucaption, (const char* name, const char* caption), {
    Module.page.menucaption(UTF8ToString(name), UTF8ToString(caption));
});
// clang-format on

namespace web {

namespace {

// Keeps its value within the settings' min..max and runs the program's change handler only when
// the value really changes.
class PageScrollBar final : public platform::ScrollBar, public Element {
public:
    PageScrollBar(int id, const platform::ScrollBarSettings& settings, platform::Handler change)
        : id(id),
          min(settings.min),
          max(settings.max),
          current(settings.value),
          change(std::move(change)) {}
    int value() const override { return current; }
    void setvalue(int value) override {
        // Clamped first, e.g. 400 with max 300 gives 300; if that equals the current value, change
        // is not run.
        const int next = std::clamp(value, min, max);
        if (next == current) {
            page_setvalue(id, current);  // the element may show another
            return;
        }
        // Stored and sent before change runs, so the handler reads the new value and the page
        // already shows it.
        current = next;
        page_setvalue(id, current);
        change();
    }

private:
    int id;
    int min;
    int max;
    int current;
    platform::Handler change;
};

// The caption goes out through the same settext call text boxes use. The label starts visible, and
// each change of visibility is sent at once.
class PageLabel final : public platform::Label, public Element {
public:
    PageLabel(int id, std::string caption) : id(id), text(std::move(caption)) {}
    std::string caption() const override { return text; }
    void setcaption(const std::string& caption) override {
        text = caption;
        page_settext(id, text.c_str());
    }
    bool visible() const override { return shown; }
    void setvisible(bool visible) override {
        shown = visible;
        page_setvisible(id, visible ? 1 : 0);
    }

private:
    int id;
    std::string text;
    bool shown = true;
};

// settext, from the program, updates the page. typed, from the page's own edits, only stores the
// text, so nothing is echoed back.
class PageTextBox final : public platform::TextBox, public Element {
public:
    explicit PageTextBox(int id) : id(id) {}
    std::string text() const override { return contents; }
    void settext(const std::string& text) override {
        contents = text;
        page_settext(id, contents.c_str());
    }
    void typed(const std::string& text) { contents = text; }

private:
    int id;
    std::string contents;
};

// Has no id and makes no page call. Its state changes only through the input handler addcheckbox
// registers, and the program can only read it.
class PageCheckBox final : public platform::CheckBox, public Element {
public:
    int value() const override { return checked ? 1 : 0; }
    void setchecked(bool on) { checked = on; }

private:
    bool checked = false;
};

// Ticks every interval while enabled, as the desktop's timer does; the page
// runs the ticks due at each of its frames.
class PageTimer final : public platform::Timer, public Element {
public:
    // Intervals below shortestinterval are raised to it, e.g. 0 becomes shortestinterval. The
    // timer starts enabled and tells the page at once.
    PageTimer(int id, int intervalms, platform::Handler tick)
        : id(id),
          every(std::max(intervalms, platform::shortestinterval)),
          handler(std::move(tick)) {
        page_timer(id, 1, every);
    }
    bool enabled() const override { return on; }
    void setenabled(bool enabled) override {
        on = enabled;
        page_timer(id, on ? 1 : 0, every);
    }
    int interval() const override { return every; }
    void setinterval(int intervalms) override {
        every = std::max(intervalms, platform::shortestinterval);
        page_timer(id, on ? 1 : 0, every);
    }
    // Runs the handler only while enabled, so a tick that arrives after a disable does nothing.
    void tick() {
        if (on) handler();
    }

private:
    int id;
    int every;
    platform::Handler handler;
    bool on = true;
};

// Keeps no fill or top of its own: both go straight to the picture.
class PageBand final : public platform::Shape, public Element {
public:
    PageBand(Picture& picture, platform::Colour fill) : picture(picture) {
        picture.setbandfill(fill);
    }
    void settop(float worldy) override { picture.setbandtop(worldy); }

private:
    Picture& picture;
};

// Shared by both kinds of window. outer keeps the place the program set and is never sent to the
// page, so place only gives back what setplace stored.
class PageWindow {
public:
    PageWindow(PageToolkit& toolkit, int id) : toolkit(toolkit), id(id) {}

protected:
    void caption(const std::string& text) const { page_caption(id, text.c_str()); }
    // Takes no window id, because page_identity has none.
    static void identity(const platform::Identity& identity) {
        page_identity(identity.name.c_str(), identity.accessiblename.c_str(),
                      identity.description.c_str());
    }
    PageToolkit& toolkit;
    int id;
    platform::Twips outer;
};

class PageDrawingWindow final : public platform::DrawingWindow, public Element, PageWindow {
public:
    using PageWindow::PageWindow;
    void setcaption(const std::string& text) override { caption(text); }
    void setplace(const platform::Twips& place) override { outer = place; }
    platform::Twips place() const override { return outer; }
    void show() override { page_show(id); }
    void setidentity(const platform::Identity& identity) override {
        PageWindow::identity(identity);
    }
    void setmenucaption(const std::string& name, const std::string& caption) override {
        page_menucaption(name.c_str(), caption.c_str());
    }
    // Both the background colour and the surface belong to the toolkit's picture.
    void setbackcolor(platform::Colour colour) override { toolkit.picture().setbackcolor(colour); }
    platform::Surface& surface() override { return toolkit.picture(); }
    // Each command gets its own id. A click arrives as input on that id, and the value sent with
    // it is ignored.
    void addmenucommand(const platform::Identity& identity, const std::string& caption,
                        platform::Handler click) override {
        const int item = toolkit.newid();
        page_menu(id, item, identity.name.c_str(), identity.accessiblename.c_str(),
                  identity.description.c_str(), caption.c_str());
        toolkit.oninput(item, [click = std::move(click)](int /*value*/) { click(); });
    }
    // The timer is held through a unique_ptr kept by the toolkit, so its address stays fixed while
    // the input handler holds a reference to it. The page's ticks come as input on timerid, and
    // ontimer registers the timer so End can disable it.
    platform::Timer& addtimer(const platform::Identity& /*identity*/, int intervalms,
                              platform::Handler tick) override {
        const int timerid = toolkit.newid();
        auto& timer =
            toolkit.keep(std::make_unique<PageTimer>(timerid, intervalms, std::move(tick)));
        toolkit.oninput(timerid, [&timer](int /*value*/) { timer.tick(); });
        toolkit.ontimer(timer);
        return timer;
    }
    // The fill goes to the picture now, and later settop calls move the band's top there.
    platform::Shape& addshape(const platform::ShapeSettings& settings) override {
        return toolkit.keep(std::make_unique<PageBand>(toolkit.picture(), settings.fill));
    }
};

class PageFormWindow final : public platform::FormWindow, public Element, PageWindow {
public:
    using PageWindow::PageWindow;
    void setcaption(const std::string& text) override { caption(text); }
    void setplace(const platform::Twips& place) override { outer = place; }
    platform::Twips place() const override { return outer; }
    void show() override { page_show(id); }
    void setidentity(const platform::Identity& identity) override {
        PageWindow::identity(identity);
    }
    platform::CheckBox& addcheckbox(const platform::Identity& identity,
                                    const platform::Twips& /*place*/,
                                    const std::string& /*caption*/) override {
        // The caption beside it is a label of its own, as on the desktop.
        const int box = toolkit.newid();
        page_checkbox(id, box, identity.name.c_str(), identity.accessiblename.c_str(),
                      identity.description.c_str());
        // Place and caption are ignored. The box's state reaches the program only through this
        // handler, where any nonzero value means checked.
        auto& checkbox = toolkit.keep(std::make_unique<PageCheckBox>());
        toolkit.oninput(box, [&checkbox](int value) { checkbox.setchecked(value != 0); });
        return checkbox;
    }
    // The caption is sent but the place is not. The local label starts with the same caption, so
    // caption() matches the page at once.
    platform::Label& addlabel(const platform::Identity& identity, const platform::Twips& /*place*/,
                              const std::string& caption, bool windowbackground) override {
        const int label = toolkit.newid();
        page_label(id, label, identity.name.c_str(), identity.accessiblename.c_str(),
                   identity.description.c_str(), caption.c_str(), windowbackground ? 1 : 0);
        return toolkit.keep(std::make_unique<PageLabel>(label, caption));
    }
    // The page gets the whole range, the steps and the start value. Each value it sends goes
    // through setvalue, which clamps it and runs change.
    platform::ScrollBar& addscrollbar(const platform::ScrollBarSettings& s,
                                      platform::Handler change) override {
        const int bar = toolkit.newid();
        page_scrollbar(id, bar, s.identity.name.c_str(), s.identity.accessiblename.c_str(),
                       s.identity.description.c_str(), s.min, s.max, s.value, s.largechange,
                       s.smallchange);
        auto& scrollbar = toolkit.keep(std::make_unique<PageScrollBar>(bar, s, std::move(change)));
        toolkit.oninput(bar, [&scrollbar](int value) { scrollbar.setvalue(value); });
        return scrollbar;
    }
    platform::TextBox& addtextbox(const platform::Identity& identity,
                                  const platform::Twips& /*place*/) override {
        // Typed text arrives through ontext, not oninput, and is only stored.
        const int box = toolkit.newid();
        page_textbox(id, box, identity.name.c_str(), identity.accessiblename.c_str(),
                     identity.description.c_str());
        auto& textbox = toolkit.keep(std::make_unique<PageTextBox>(box));
        toolkit.ontext(box, [&textbox](const std::string& text) { textbox.typed(text); });
        return textbox;
    }
    // The page's elements follow one another in the order the window made
    // them, which is the order they are read in.
    void settaborder(const std::vector<std::string>& /*names*/) override {}
};

}  // namespace

// Screen sizes in pixels become twips at 15 to the pixel, e.g. 1280 px gives 19200.
PageToolkit::PageToolkit(double screenwidthpx, double screenheightpx, std::string decimalmark)
    : width(static_cast<float>(screenwidthpx * 15)),
      height(static_cast<float>(screenheightpx * 15)),
      mark(std::move(decimalmark)) {}

// page_window's second argument tells a drawing window (1) from a form (0).
platform::DrawingWindow& PageToolkit::newdrawingwindow(const platform::Identity& identity) {
    const int id = newid();
    page_window(id, 1, identity.name.c_str(), identity.accessiblename.c_str(),
                identity.description.c_str());
    return keep(std::make_unique<PageDrawingWindow>(*this, id));
}

platform::FormWindow& PageToolkit::newformwindow(const platform::Identity& identity) {
    const int id = newid();
    page_window(id, 0, identity.name.c_str(), identity.accessiblename.c_str(),
                identity.description.c_str());
    return keep(std::make_unique<PageFormWindow>(*this, id));
}

// Timers are disabled first, and each tells the page. Then every input and text handler is
// dropped, so later calls to input or text return false.
void PageToolkit::End() {
    for (platform::Timer* timer : timers) timer->setenabled(false);
    inputs.clear();
    texts.clear();
    page_end();
}

namespace {

// A NUL between context and source keeps apart pairs that would otherwise join to the same text,
// e.g. ("ab", "c") and ("a", "bc").
std::string key(std::string_view context, std::string_view source) {
    std::string joined(context);
    joined += '\0';
    joined += source;
    return joined;
}

}  // namespace

// With no entry the source text comes back, so any text without a translation shows in the
// program's own words.
std::string PageToolkit::translate(const char* context, const char* source) const {
    const auto found = translations.find(key(context, source));
    return found == translations.end() ? source : found->second;
}

// entries is a run of NUL-separated fields, read three at a time as context, source and
// translation; e.g. "c\0s\0t\0" is one entry. The old translations are dropped first, and a later
// entry with the same key replaces an earlier one.
void PageToolkit::setlanguage(std::string_view entries) {
    translations.clear();
    const auto next = [&entries] {
        const auto end = entries.find('\0');
        const std::string_view part = entries.substr(0, end);
        // With no NUL left, the rest is one field and entries ends empty. So a missing last
        // terminator or a short final triple reads as empty fields, and the loop still ends.
        entries.remove_prefix(end == std::string_view::npos ? entries.size() : end + 1);
        return part;
    };
    while (!entries.empty()) {
        const std::string_view context = next();
        const std::string_view source = next();
        translations.insert_or_assign(key(context, source), std::string(next()));
    }
}

bool PageToolkit::input(int id, int value) {
    const auto it = inputs.find(id);
    if (it == inputs.end()) return false;
    // A handler may end the program, and with it this one.
    const auto handler = it->second;
    // The copy is what runs, so clearing inputs during the call does not destroy the running
    // function.
    handler(value);
    return true;
}

// Runs the handler addtextbox registered for id, and returns false for ids with none, as after
// End.
bool PageToolkit::text(int id, const std::string& text) {
    const auto it = texts.find(id);
    if (it == texts.end()) return false;
    it->second(text);
    return true;
}

}  // namespace web
