#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls.h"
#include "platform/web/picture.h"

namespace web {

// Whatever the toolkit made for a window: it lives as long as the toolkit.
class Element {
public:
    virtual ~Element() = default;
};

class PageDrawingWindow;

// The toolkit of the page: each window and control is a native HTML element
// that the page's script makes when a message asks (web::post), known to both
// sides by a number. The user's input comes back through input(), text() and
// fullscreenchanged(); the handlers run before they return, as a desktop
// control's do.
class PageToolkit final : public platform::Toolkit {
public:
    // Screen size in CSS pixels, at 15 twips a pixel.
    PageToolkit(double screenwidthpx, double screenheightpx, std::string decimalmark);
    ~PageToolkit() override;

    float screenwidth() const override { return width; }
    float screenheight() const override { return height; }
    std::string decimalmark() const override { return mark; }
    platform::DrawingWindow& newdrawingwindow(const platform::Identity& identity) override;
    platform::FormWindow& newformwindow(const platform::Identity& identity) override;
    platform::FormWindow& newpanel(const platform::Identity& identity, const platform::Twips& place,
                                   platform::Handler closed) override;
    void showdocument(const platform::Identity& identity, const std::string& title,
                      const std::string& html) override;
    void setdocument(const platform::Identity& identity, const std::string& title,
                     const std::string& html) override;
    void End() override;
    std::string translate(const char* context, const char* source) const override;
    std::vector<std::string> languages() const override;
    std::string language() const override { return spoken; }
    void speak(const std::string& language) override;
    void copytext(const std::string& text) override;
    // A download of that name.
    void savetext(const platform::TextFile& file) override;
    void showcode(const platform::Identity& identity, const std::string& title,
                  const std::string& text) override;
    // The page's own address without its fragment, as the script gave it.
    std::string address() const override { return pageaddress; }
    void setaddress(std::string address) { pageaddress = std::move(address); }
    // The languages the page has, each code ended by a NUL, the program's own
    // first; and the one it speaks.
    void setlanguages(std::string_view codes);
    void setspoken(std::string language) { spoken = std::move(language); }
    // What the browser keeps for the page; the script stores what is remembered.
    std::string remembered(const std::string& key) const override;
    void remember(const std::string& key, const std::string& value) override;

    // The chosen language's translations: context, source and translation,
    // each ended by a NUL, one entry after another; none for the program's own.
    void setlanguage(std::string_view entries);
    // What the browser kept: key and value, each ended by a NUL, pair after pair.
    void setremembered(std::string_view entries);

    // A scroll bar's new value, a check box's or toggle's 0 or 1, the index a
    // list or choice was given, a table's chosen row, a click of a menu
    // command, button or command, a timer's tick, a panel closed; false when
    // no element of that number takes input.
    bool input(int id, int value);
    // A text box's new text, an entry's text on Return.
    bool text(int id, const std::string& text);
    // The picture entered or left the screen by the browser's own means.
    void fullscreenchanged(bool on);
    // The picture at a new size, in device pixels and device pixels per CSS
    // pixel: drawn again, and every layer's scene posted for it.
    void resize(int width, int height, double ratio);
    // Every layer's scene again, for what changed without telling them: the
    // commands' words in a new language, which the hint of keys lists.
    void relayer();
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
    void document(const platform::Identity& identity, const std::string& title,
                  const std::string& html, bool show);
    float width;
    float height;
    std::string mark;
    int lastid = 0;
    Picture drawing;
    PageDrawingWindow* drawingwindow = nullptr;
    std::vector<std::unique_ptr<Element>> elements;
    std::map<int, std::function<void(int)>> inputs;
    std::map<int, std::function<void(const std::string&)>> texts;
    std::vector<platform::Timer*> timers;
    std::map<std::string, std::string> translations;  // by context, NUL, source
    std::map<std::string, std::string> kept;          // what the browser keeps
    std::vector<std::string> known;                   // the languages' codes
    std::string spoken = "el";
    std::string pageaddress;
};

}  // namespace web
