#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "web/picture.h"

namespace web {

// Whatever the toolkit made for a window: it lives as long as the toolkit.
class Element {
public:
    virtual ~Element() = default;
};

// The toolkit of the page: each control is a native HTML element the page's
// script makes when asked, known to both sides by a number. The user's input
// comes back through input() and text(); the handlers run before they return,
// as a desktop control's do.
class PageToolkit final : public platform::Toolkit {
public:
    // Screen size in CSS pixels, at 15 twips a pixel.
    PageToolkit(double screenwidthpx, double screenheightpx, std::string decimalmark);

    float screenwidth() const override { return width; }
    float screenheight() const override { return height; }
    std::string decimalmark() const override { return mark; }
    platform::DrawingWindow& newdrawingwindow(const platform::Identity& identity) override;
    platform::FormWindow& newformwindow(const platform::Identity& identity) override;
    void End() override;
    std::string translate(const char* context, const char* source) const override;

    // The chosen language's translations: context, source and translation,
    // each ended by a NUL, one entry after another; none for the program's own.
    void setlanguage(std::string_view entries);

    // A scroll bar's new value, a check box's 0 or 1, a menu command's
    // click, a timer's tick; false when no element has that number.
    bool input(int id, int value);
    // A text box's new text.
    bool text(int id, const std::string& text);
    Picture& picture() { return drawing; }

    // For the windows: numbers for new elements, and who hears of their input.
    int newid() { return ++lastid; }
    void oninput(int id, std::function<void(int)> handler) { inputs[id] = std::move(handler); }
    void ontext(int id, std::function<void(const std::string&)> handler) {
        texts[id] = std::move(handler);
    }
    void ontimer(platform::Timer& timer) { timers.push_back(&timer); }
    template <typename T>
    T& keep(std::unique_ptr<T> element) {
        T& kept = *element;
        elements.push_back(std::move(element));
        return kept;
    }

private:
    float width;
    float height;
    std::string mark;
    int lastid = 0;
    Picture drawing;
    std::vector<std::unique_ptr<Element>> elements;
    std::map<int, std::function<void(int)>> inputs;
    std::map<int, std::function<void(const std::string&)>> texts;
    std::vector<platform::Timer*> timers;
    std::map<std::string, std::string> translations;  // by context, NUL, source
};

}  // namespace web
