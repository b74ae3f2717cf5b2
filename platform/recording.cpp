#include "platform/recording.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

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

void RecordingSurface::Scale(float x1, float y1, float x2, float y2) {
    sink(segment(Op::Kind::scale, x1, y1, x2, y2));
}

void RecordingSurface::Cls() {
    sink(segment(Op::Kind::cls, 0, 0, 0, 0));
}

void RecordingSurface::Line(float x1, float y1, float x2, float y2) {
    sink(segment(Op::Kind::line, x1, y1, x2, y2));
}

void RecordingSurface::Line(float x1, float y1, float x2, float y2, Colour colour) {
    Op op = segment(Op::Kind::line, x1, y1, x2, y2);
    op.colour = colour;
    sink(op);
}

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
            if (op.colour) {
                surface.Line(op.x1, op.y1, op.x2, op.y2, *op.colour);
            } else {
                surface.Line(op.x1, op.y1, op.x2, op.y2);
            }
            break;
    }
}

void RecordingSurface::DrawWidth(int width) {
    Op op = segment(Op::Kind::drawwidth, 0, 0, 0, 0);
    op.width = width;
    sink(op);
}

RecordingScrollBar::RecordingScrollBar(const ScrollBarSettings& settings, Handler change)
    : min(settings.min), max(settings.max), current(settings.value), change(std::move(change)) {}

void RecordingScrollBar::setvalue(int value) {
    const int next = std::clamp(value, min, max);
    if (next == current) {
        return;
    }
    current = next;
    ++depth;
    deepest = std::max(deepest, depth - 1);
    change();
    --depth;
}

void RecordingTimer::tick() {
    if (on) {
        handler();
    }
}

RecordingDrawingWindow::RecordingDrawingWindow(RecordingToolkit& toolkit, OpSink sink)
    : RecordingWindow(toolkit), drawing(std::move(sink)) {}

void RecordingDrawingWindow::addmenucommand(const Identity& identity, const std::string& caption,
                                            Handler click) {
    toolkit.menucommands[identity.name] = std::move(click);
    toolkit.menucaptions[identity.name] = caption;
    toolkit.identities[identity.name] = identity;
}

void RecordingDrawingWindow::setmenucaption(const std::string& name, const std::string& caption) {
    toolkit.menucaptions[name] = caption;
}

void RecordingDrawingWindow::setidentity(const Identity& identity) {
    toolkit.identities[identity.name] = identity;
}

void RecordingFormWindow::setidentity(const Identity& identity) {
    toolkit.identities[identity.name] = identity;
}

Timer& RecordingDrawingWindow::addtimer(const Identity& identity, int intervalms, Handler tick) {
    toolkit.identities[identity.name] = identity;
    return *(toolkit.timers[identity.name] =
                 std::make_unique<RecordingTimer>(std::move(tick), intervalms));
}

Shape& RecordingDrawingWindow::addshape(const ShapeSettings& settings) {
    toolkit.identities[settings.identity.name] = settings.identity;
    return *(toolkit.shapes[settings.identity.name] = std::make_unique<RecordingShape>());
}

CheckBox& RecordingFormWindow::addcheckbox(const Identity& identity, const Twips& /*place*/,
                                           const std::string& /*caption*/) {
    toolkit.identities[identity.name] = identity;
    return *(toolkit.checkboxes[identity.name] = std::make_unique<RecordingCheckBox>());
}

Label& RecordingFormWindow::addlabel(const Identity& identity, const Twips& /*place*/,
                                     const std::string& caption, bool /*windowbackground*/) {
    toolkit.identities[identity.name] = identity;
    return *(toolkit.labels[identity.name] = std::make_unique<RecordingLabel>(caption));
}

ScrollBar& RecordingFormWindow::addscrollbar(const ScrollBarSettings& settings, Handler change) {
    toolkit.identities[settings.identity.name] = settings.identity;
    return *(toolkit.scrollbars[settings.identity.name] =
                 std::make_unique<RecordingScrollBar>(settings, std::move(change)));
}

TextBox& RecordingFormWindow::addtextbox(const Identity& identity, const Twips& /*place*/) {
    toolkit.identities[identity.name] = identity;
    return *(toolkit.textboxes[identity.name] = std::make_unique<RecordingTextBox>());
}

RecordingToolkit::RecordingToolkit(int screenwidthpx, int screenheightpx, std::string decimalmark,
                                   OpSink sink)
    : width(static_cast<float>(screenwidthpx) * 15),
      height(static_cast<float>(screenheightpx) * 15),
      mark(std::move(decimalmark)),
      sink(std::move(sink)) {}

DrawingWindow& RecordingToolkit::newdrawingwindow(const Identity& identity) {
    identities[identity.name] = identity;
    return *(drawingwindows[identity.name] = std::make_unique<RecordingDrawingWindow>(*this, sink));
}

FormWindow& RecordingToolkit::newformwindow(const Identity& identity) {
    identities[identity.name] = identity;
    return *(formwindows[identity.name] = std::make_unique<RecordingFormWindow>(*this));
}

void RecordingToolkit::End() {
    over = true;
    for (auto& [name, timer] : timers) {
        timer->setenabled(false);
    }
}

template <typename T>
T& RecordingToolkit::find(const std::map<std::string, std::unique_ptr<T>>& table,
                          const std::string& name) {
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
RecordingDrawingWindow& RecordingToolkit::drawingwindow(const std::string& name) {
    return find(drawingwindows, name);
}
RecordingFormWindow& RecordingToolkit::formwindow(const std::string& name) {
    return find(formwindows, name);
}

bool RecordingToolkit::click(const std::string& name) {
    const auto it = menucommands.find(name);
    if (it == menucommands.end()) {
        return false;
    }
    it->second();
    return true;
}

std::string RecordingToolkit::translate(const char* /*context*/, const char* source) const {
    const auto found = words.find(source);
    return found == words.end() ? std::string(source) : found->second;
}

Identity RecordingToolkit::identity(const std::string& name) const {
    const auto found = identities.find(name);
    return found == identities.end() ? Identity{} : found->second;
}

std::string RecordingToolkit::menucaption(const std::string& name) const {
    const auto found = menucaptions.find(name);
    return found == menucaptions.end() ? std::string{} : found->second;
}

}  // namespace platform
