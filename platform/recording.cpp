/*
 * Records a screen-less run of the program. Drawing calls become Op values passed to a sink, and
 * replay turns each Op back into the matching Surface call. Controls store what the program sets
 * and run their handlers only when a test acts as the user. Every window keeps a reference to one
 * RecordingToolkit and files each control it creates in that toolkit's name-keyed maps, where the
 * toolkit's lookups find it later. Adding a control under a name already in use replaces and
 * destroys the earlier one. Commands, menu handlers, identities, translations and shown documents
 * are kept in the toolkit by name as well.
 */
#include "platform/recording.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

// Builds an Op from a kind and four coordinates. The colour stays empty and the width stays 0, so
// a caller that needs either sets it on the result before sending it.
Op segment(Op::Kind kind, float x1, float y1, float x2, float y2) {
    Op op;
    op.kind = kind;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    return op;
}

}  // namespace

// The surface keeps no state of its own, so the order of calls reaching the sink is the only
// record of the drawing.
void RecordingSurface::Scale(float x1, float y1, float x2, float y2) {
    sink(segment(Op::Kind::scale, x1, y1, x2, y2));
}

// Cls takes no coordinates, so they are recorded as zeros and replay ignores them.
void RecordingSurface::Cls() {
    sink(segment(Op::Kind::cls, 0, 0, 0, 0));
}

// Leaves the colour empty, which tells replay to use the overload without a colour.
void RecordingSurface::Line(float x1, float y1, float x2, float y2) {
    sink(segment(Op::Kind::line, x1, y1, x2, y2));
}

// Sets the colour, so replay picks the overload that passes it on.
void RecordingSurface::Line(float x1, float y1, float x2, float y2, Colour colour) {
    Op op = segment(Op::Kind::line, x1, y1, x2, y2);
    op.colour = colour;
    sink(op);
}

// Each kind goes back to the call that recorded it, using only the fields that call filled. A line
// recorded without a colour replays without one, so it still draws in the target surface's own
// foreground colour rather than a fixed one.
void replay(Surface& surface, const Op& op) {
    switch (op.kind) {
        case Op::Kind::scale:
            surface.Scale(op.x1, op.y1, op.x2, op.y2);
            break;
        case Op::Kind::cls:
            surface.Cls();
            break;
        case Op::Kind::drawwidth:
            surface.DrawWidth(op.width);
            break;
        case Op::Kind::line:
            // A set optional marks the coloured overload, even when the colour value is 0.
            if (op.colour) {
                surface.Line(op.x1, op.y1, op.x2, op.y2, *op.colour);
            } else {
                surface.Line(op.x1, op.y1, op.x2, op.y2);
            }
            break;
    }
}

// Only the width field carries meaning for this kind; the coordinates stay zero.
void RecordingSurface::DrawWidth(int width) {
    Op op = segment(Op::Kind::drawwidth, 0, 0, 0, 0);
    op.width = width;
    sink(op);
}

// The starting value is taken as given and not clamped. Only setvalue clamps to the range.
RecordingScrollBar::RecordingScrollBar(const ScrollBarSettings& settings, Handler change)
    : min(settings.min), max(settings.max), current(settings.value), change(std::move(change)) {}

// Clamps to the inclusive range before comparing. With min 0 and max 100, setvalue(150) stores
// 100, and a second setvalue(150) finds nothing changed and does not run the handler.
void RecordingScrollBar::setvalue(int value) {
    const int next = std::clamp(value, min, max);
    if (next == current) {
        return;
    }
    current = next;
    // depth counts the runs of the handler now in progress, so a handler that sets a new value
    // again is seen inside its own run.
    ++depth;
    // The outermost run sees depth 1 and records 0. A run started from inside it sees depth 2 and
    // records 1, which deepestnesting then reports.
    deepest = std::max(deepest, depth - 1);
    change();
    --depth;
}

// The handler runs only on a real change and only when one was given. Setting the same state twice
// runs it once.
void RecordingToggle::setchecked(bool checked) {
    if (checked == on) return;
    on = checked;
    if (changed) changed(on);
}

void RecordingButton::click() {
    // Enabled, visible and a handler are all required, so clicking a hidden or disabled button
    // does nothing, as it would for the user.
    if (on && shown && handler) handler();
}

void RecordingList::setitems(const std::vector<std::string>& items) {
    // An index still in range is kept even though the item at it may now hold different text. With
    // index 3, a new list of 2 items clears the selection to -1.
    texts = items;
    if (index >= static_cast<int>(texts.size())) index = -1;
}

void RecordingList::setcurrent(int next) {
    // Any index outside 0..size-1, negative ones included, becomes -1, meaning nothing selected.
    index = next >= 0 && next < static_cast<int>(texts.size()) ? next : -1;
}

void RecordingList::choose(int next) {
    setcurrent(next);
    // The handler runs on every choice, including one that repeats the current index or clears it
    // to -1.
    if (chosen) chosen(index);
}

void RecordingChoice::setcurrent(int next) {
    // Unlike the list, an index out of range is ignored and the previous one kept, so a choice
    // never reaches -1.
    if (next >= 0 && next < static_cast<int>(texts.size())) index = next;
}

void RecordingChoice::choose(int next) {
    // The handler runs only when the stored index changes. Choosing the current option or an index
    // out of range runs nothing.
    const int before = index;
    setcurrent(next);
    if (index != before && chosen) chosen(index);
}

void RecordingEntry::enter(const std::string& text) {
    // The text is stored before the handler runs, so the handler reads the new contents through
    // text() as well as from its argument. It runs even when the text is unchanged.
    contents = text;
    if (entered) entered(contents);
}

void RecordingTable::settable(const Table& table) {
    // The selected row survives when it is still in range and becomes -1 otherwise, as the list
    // does with its items.
    shownrows = table;
    if (row >= static_cast<int>(shownrows.rows.size())) row = -1;
}

void RecordingTimer::tick() {
    // A disabled timer does nothing on tick. End disables every timer, so ticks after End run no
    // handler.
    if (on) {
        handler();
    }
}

// The surface forwards every drawing call to the sink given here, which the toolkit passes in from
// its own.
RecordingDrawingWindow::RecordingDrawingWindow(RecordingToolkit& toolkit, OpSink sink)
    : RecordingWindow(toolkit), drawing(std::move(sink)) {}

// The handler, caption and identity all go into the toolkit under the identity's name, so
// click(name) finds the handler. Adding the same name again replaces all three.
void RecordingDrawingWindow::addmenucommand(const Identity& identity, const std::string& caption,
                                            Handler click) {
    toolkit.menucommands[identity.name] = std::move(click);
    toolkit.menucaptions[identity.name] = caption;
    toolkit.identities[identity.name] = identity;
}

void RecordingDrawingWindow::setmenucaption(const std::string& name, const std::string& caption) {
    // Creates the caption entry even when no menu command has that name.
    toolkit.menucaptions[name] = caption;
}

// Also updates the copy of the identity held inside a command of the same name, so commandof and
// commands() report the new one.
void RecordingDrawingWindow::setidentity(const Identity& identity) {
    toolkit.identities[identity.name] = identity;
    if (const auto it = toolkit.commands.find(identity.name); it != toolkit.commands.end()) {
        it->second.first.identity = identity;
    }
}

// The command and its handler are shared through the toolkit, while commandorder records only this
// window's additions in order. Adding a name twice lists it twice in commands(), both times with
// the latest contents.
void RecordingDrawingWindow::addcommand(const Command& command, Handler run) {
    toolkit.identities[command.identity.name] = command.identity;
    toolkit.commands[command.identity.name] = {command, std::move(run)};
    commandorder.push_back(command.identity.name);
}

std::vector<Command> RecordingDrawingWindow::commands() const {
    std::vector<Command> all;
    // at cannot miss here, because every name in commandorder was stored in the toolkit by
    // addcommand.
    for (const std::string& name : commandorder) all.push_back(toolkit.commands.at(name).first);
    return all;
}

void RecordingDrawingWindow::setcommandcaption(const std::string& name,
                                               const std::string& caption) {
    // Throws std::out_of_range for a name never added through addcommand.
    toolkit.commands.at(name).first.caption = caption;
}

void RecordingDrawingWindow::setcommandchecked(const std::string& name, bool checked) {
    // Checks are kept apart from the commands, so any name may be checked, even one with no
    // command.
    toolkit.commandchecks[name] = checked;
}

void RecordingDrawingWindow::describe(const std::string& part, const std::string& text) {
    // Parts keep the order in which each was first described. Describing a part again replaces its
    // text in place, and an empty text stays listed but is skipped by description.
    const auto it = std::find_if(descriptions.begin(), descriptions.end(),
                                 [&](const auto& each) { return each.first == part; });
    if (it == descriptions.end()) {
        descriptions.emplace_back(part, text);
    } else {
        it->second = text;
    }
}

std::string RecordingDrawingWindow::description() const {
    std::string text;
    for (const auto& [part, said] : descriptions) {
        if (said.empty()) continue;
        // Joins the non-empty texts with one space. The parts ("a","Sun"), ("b",""), ("c","Moon")
        // give "Sun Moon".
        text += (text.empty() ? "" : " ") + said;
    }
    return text;
}

void RecordingDrawingWindow::setfullscreen(bool on) {
    // Watchers hear only real changes, in the order they were added.
    if (on == full) return;
    full = on;
    for (const auto& watcher : fullscreenwatchers) watcher(full);
}

std::vector<Scene> RecordingDrawingWindow::scenes(const View& view) const {
    std::vector<Scene> out;
    out.reserve(shownlayers.size());
    // Layers are held by pointer and asked for a scene on each call, in the order added, so each
    // layer must still exist when this runs.
    for (const Layer* layer : shownlayers) out.push_back(layer->scene(view));
    return out;
}

void RecordingFormWindow::setidentity(const Identity& identity) {
    // Unlike the drawing window, this updates only the identity table and does not look for a
    // command of the same name.
    toolkit.identities[identity.name] = identity;
}

// The timer starts enabled. The toolkit's map owns it, and the returned reference stays valid
// until another timer takes the same name.
Timer& RecordingDrawingWindow::addtimer(const Identity& identity, int intervalms, Handler tick) {
    toolkit.identities[identity.name] = identity;
    return *(toolkit.timers[identity.name] =
                 std::make_unique<RecordingTimer>(std::move(tick), intervalms));
}

// Only the identity of the settings is used here, and the shape starts at top 0.
Shape& RecordingDrawingWindow::addshape(const ShapeSettings& settings) {
    toolkit.identities[settings.identity.name] = settings.identity;
    return *(toolkit.shapes[settings.identity.name] = std::make_unique<RecordingShape>());
}

// Goes through kept, not placed, so the check box gets a place and lowers bottom() but is not
// listed in controls(). The caption is not stored.
CheckBox& RecordingFormWindow::addcheckbox(const Identity& identity, const Twips& place,
                                           const std::string& /*caption*/) {
    kept(identity, place);
    return *(toolkit.checkboxes[identity.name] = std::make_unique<RecordingCheckBox>());
}

// Also kept, not placed. The caption is stored, and the window-background flag is not used.
Label& RecordingFormWindow::addlabel(const Identity& identity, const Twips& place,
                                     const std::string& caption, bool /*windowbackground*/) {
    kept(identity, place);
    return *(toolkit.labels[identity.name] = std::make_unique<RecordingLabel>(caption));
}

// Kept, not placed, with the range, starting value and handler taken from the settings.
ScrollBar& RecordingFormWindow::addscrollbar(const ScrollBarSettings& settings, Handler change) {
    kept(settings.identity, settings.place);
    return *(toolkit.scrollbars[settings.identity.name] =
                 std::make_unique<RecordingScrollBar>(settings, std::move(change)));
}

TextBox& RecordingFormWindow::addtextbox(const Identity& identity, const Twips& place) {
    kept(identity, place);
    return *(toolkit.textboxes[identity.name] = std::make_unique<RecordingTextBox>());
}

// The window's bottom is the largest top plus height seen so far. A control at top 100 with height
// 300 makes it 400, and a later control at top 0 with height 50 leaves it at 400.
void RecordingFormWindow::kept(const Identity& identity, const Twips& place) {
    toolkit.identities[identity.name] = identity;
    toolkit.places[identity.name] = place;
    lowest = std::max(lowest, place.top + place.height);
}

// Does everything kept does and also lists the control in controls(), in the order added.
void RecordingFormWindow::placed(const Identity& identity, const Twips& place) {
    kept(identity, place);
    order.push_back(identity.name);
}

Label& RecordingFormWindow::addcaption(const Identity& identity, const Twips& place,
                                       const std::string& text) {
    placed(identity, place);
    return *(toolkit.labels[identity.name] = std::make_unique<RecordingLabel>(text));
}

Toggle& RecordingFormWindow::addtoggle(const Identity& box, const Identity& caption,
                                       const Twips& place, std::function<void(bool)> changed) {
    // Only the box is placed and listed in controls(). The caption's identity is recorded under
    // its own name, and the toggle starts with empty caption text.
    placed(box, place);
    toolkit.identities[caption.name] = caption;
    return *(toolkit.toggles[box.name] = std::make_unique<RecordingToggle>("", std::move(changed)));
}

Button& RecordingFormWindow::addbutton(const Identity& identity, const Twips& place,
                                       Handler click) {
    placed(identity, place);
    return *(toolkit.buttons[identity.name] = std::make_unique<RecordingButton>(std::move(click)));
}

List& RecordingFormWindow::addlist(const Identity& identity, const Twips& place,
                                   std::function<void(int)> chosen) {
    placed(identity, place);
    return *(toolkit.lists[identity.name] = std::make_unique<RecordingList>(std::move(chosen)));
}

Choice& RecordingFormWindow::addchoice(const Identity& identity,
                                       const std::vector<Identity>& options, const Twips& place,
                                       std::function<void(int)> chosen) {
    placed(identity, place);
    // Each option's identity is recorded under its own name, so identity() can report it.
    for (const Identity& option : options) toolkit.identities[option.name] = option;
    // The caption list starts with one empty string per option until setcaptions replaces it.
    return *(toolkit.choices[identity.name] =
                 std::make_unique<RecordingChoice>(options.size(), std::move(chosen)));
}

Entry& RecordingFormWindow::addentry(const Identity& identity, const Twips& place,
                                     std::function<void(const std::string&)> entered) {
    placed(identity, place);
    return *(toolkit.entries[identity.name] = std::make_unique<RecordingEntry>(std::move(entered)));
}

TableView& RecordingFormWindow::addtable(const Identity& identity, const Twips& place) {
    placed(identity, place);
    return *(toolkit.tables[identity.name] = std::make_unique<RecordingTable>());
}

GraphView& RecordingFormWindow::addgraph(const Identity& identity, const Twips& place) {
    placed(identity, place);
    return *(toolkit.graphs[identity.name] = std::make_unique<RecordingGraph>());
}

void RecordingFormWindow::close() {
    // Hides the window first, then runs the handler when one was given. Closing a window that is
    // already hidden still runs it.
    shown = false;
    if (closed) closed();
}

// Converts pixels to twips at 15 a pixel, so a 1920-pixel-wide screen reports 28800.
RecordingToolkit::RecordingToolkit(int screenwidthpx, int screenheightpx, std::string decimalmark,
                                   OpSink sink)
    : width(static_cast<float>(screenwidthpx) * 15),
      height(static_cast<float>(screenheightpx) * 15),
      mark(std::move(decimalmark)),
      sink(std::move(sink)) {}

DrawingWindow& RecordingToolkit::newdrawingwindow(const Identity& identity) {
    identities[identity.name] = identity;
    // Each drawing window's surface gets a copy of this sink, so the drawing of every drawing
    // window arrives at the same sink.
    return *(drawingwindows[identity.name] = std::make_unique<RecordingDrawingWindow>(*this, sink));
}

FormWindow& RecordingToolkit::newformwindow(const Identity& identity) {
    identities[identity.name] = identity;
    return *(formwindows[identity.name] = std::make_unique<RecordingFormWindow>(*this));
}

// A panel is a form window with a close handler, placed at once and filed in the same map as
// newformwindow's windows.
FormWindow& RecordingToolkit::newpanel(const Identity& identity, const Twips& place,
                                       Handler closed) {
    identities[identity.name] = identity;
    auto& panel = *(formwindows[identity.name] =
                        std::make_unique<RecordingFormWindow>(*this, std::move(closed)));
    panel.setplace(place);
    return panel;
}

void RecordingToolkit::showdocument(const Identity& identity, const std::string& title,
                                    const std::string& html) {
    identities[identity.name] = identity;
    // The count carries over from the previous document whatever its name. Showing A and then B
    // leaves B with shown 2.
    lastdocument = {identity.name, title, html, lastdocument.shown + 1};
}

void RecordingToolkit::setdocument(const Identity& identity, const std::string& title,
                                   const std::string& html) {
    // Changes the document only while it is the one last shown, and leaves its count alone.
    if (lastdocument.name != identity.name) return;
    identities[identity.name] = identity;
    lastdocument.title = title;
    lastdocument.html = html;
}

void RecordingToolkit::End() {
    // Only marks the run as over and disables the timers; windows stay as they are.
    over = true;
    for (auto& [name, timer] : timers) {
        timer->setenabled(false);
    }
}

template <typename T>
T& RecordingToolkit::find(const std::map<std::string, std::unique_ptr<T>>& table,
                          const std::string& name) {
    // Every named lookup goes through here and throws std::out_of_range naming the control when it
    // is missing.
    const auto it = table.find(name);
    if (it == table.end()) {
        throw std::out_of_range("no control named " + name);
    }
    return *it->second;
}

RecordingScrollBar& RecordingToolkit::scrollbar(const std::string& name) {
    return find(scrollbars, name);
}
RecordingLabel& RecordingToolkit::label(const std::string& name) {
    return find(labels, name);
}
RecordingTextBox& RecordingToolkit::textbox(const std::string& name) {
    return find(textboxes, name);
}
RecordingCheckBox& RecordingToolkit::checkbox(const std::string& name) {
    return find(checkboxes, name);
}
RecordingTimer& RecordingToolkit::timer(const std::string& name) {
    return find(timers, name);
}
RecordingShape& RecordingToolkit::shape(const std::string& name) {
    return find(shapes, name);
}
RecordingToggle& RecordingToolkit::toggle(const std::string& name) {
    return find(toggles, name);
}
RecordingButton& RecordingToolkit::button(const std::string& name) {
    return find(buttons, name);
}
RecordingList& RecordingToolkit::list(const std::string& name) {
    return find(lists, name);
}
RecordingChoice& RecordingToolkit::choice(const std::string& name) {
    return find(choices, name);
}
RecordingEntry& RecordingToolkit::entry(const std::string& name) {
    return find(entries, name);
}
RecordingTable& RecordingToolkit::table(const std::string& name) {
    return find(tables, name);
}
RecordingGraph& RecordingToolkit::graph(const std::string& name) {
    return find(graphs, name);
}
RecordingDrawingWindow& RecordingToolkit::drawingwindow(const std::string& name) {
    return find(drawingwindows, name);
}
RecordingFormWindow& RecordingToolkit::formwindow(const std::string& name) {
    return find(formwindows, name);
}

bool RecordingToolkit::click(const std::string& name) {
    // Only handlers added through addmenucommand are found here; commands added with addcommand
    // are run through command.
    const auto it = menucommands.find(name);
    if (it == menucommands.end()) {
        return false;
    }
    it->second();
    return true;
}

bool RecordingToolkit::command(const std::string& name) {
    const auto it = commands.find(name);
    if (it == commands.end()) return false;
    // A handler may add commands; the copy outlives that.
    const Handler run = it->second.second;
    run();
    return true;
}

// Throws std::out_of_range for a name never added as a command.
const Command& RecordingToolkit::commandof(const std::string& name) const {
    const auto it = commands.find(name);
    if (it == commands.end()) throw std::out_of_range("no command named " + name);
    return it->second.first;
}

std::string RecordingToolkit::remembered(const std::string& key) const {
    // An unknown key gives an empty string, the same as a key kept with an empty value.
    const auto found = kept.find(key);
    return found == kept.end() ? std::string() : found->second;
}

std::string RecordingToolkit::translate(const char* /*context*/, const char* source) const {
    // The context is not used. A source with no entry in the active table comes back unchanged, so
    // untranslated text still shows.
    const auto found = words.find(source);
    return found == words.end() ? std::string(source) : found->second;
}

void RecordingToolkit::addlanguage(const std::string& code,
                                   std::map<std::string, std::string> table) {
    wordsof[code] = std::move(table);
}

std::vector<std::string> RecordingToolkit::languages() const {
    // "el" is always listed first, even with no table added for it, and the other codes follow in
    // the map's sorted order. Adding "fr" and then "de" gives el, de, fr.
    std::vector<std::string> codes{"el"};
    for (const auto& [code, table] : wordsof) {
        if (code != "el") codes.push_back(code);
    }
    return codes;
}

void RecordingToolkit::speak(const std::string& language) {
    // Copies the chosen table. A code with no table gives an empty one, so translate returns every
    // source unchanged, and the code is recorded as spoken either way.
    const auto found = wordsof.find(language);
    words = found == wordsof.end() ? std::map<std::string, std::string>{} : found->second;
    spoken = language;
}

void RecordingToolkit::showcode(const Identity& identity, const std::string& title,
                                const std::string& text) {
    identities[identity.name] = identity;
    // The count carries over from the previous code shown, as with documents.
    lastcode = {identity.name, title, text, lastcode.shown + 1};
}

bool RecordingToolkit::commandchecked(const std::string& name) const {
    const auto found = commandchecks.find(name);
    // A command never checked reads as unchecked.
    return found != commandchecks.end() && found->second;
}

// Only controls added through form windows have places. Any other name throws std::out_of_range.
Twips RecordingToolkit::placeof(const std::string& name) const {
    const auto found = places.find(name);
    if (found == places.end()) throw std::out_of_range("no control named " + name);
    return found->second;
}

Identity RecordingToolkit::identity(const std::string& name) const {
    // A name never recorded gives a default Identity, not an error.
    const auto found = identities.find(name);
    return found == identities.end() ? Identity{} : found->second;
}

std::string RecordingToolkit::menucaption(const std::string& name) const {
    // A name never given a caption gives an empty string.
    const auto found = menucaptions.find(name);
    return found == menucaptions.end() ? std::string{} : found->second;
}

}  // namespace platform
