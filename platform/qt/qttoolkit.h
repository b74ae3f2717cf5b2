#pragma once

#include <QPointer>
#include <QSize>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/qtcode.h"
#include "platform/qt/qtdrawingwindow.h"
#include "platform/qt/qtformwindow.h"
#include "platform/qt/qtpanel.h"

class QSettings;

namespace platform {

// The toolkit on Qt Widgets. A QApplication must exist first. It owns the
// windows it makes; they start hidden. The commands of a drawing window work
// from the keyboard in the windows of controls too, panels aside.
class QtToolkit final : public Toolkit {
public:
    // screenpixels stands in for the primary screen's size (tests, benchmarks).
    explicit QtToolkit(std::optional<QSize> screenpixels = std::nullopt);
    ~QtToolkit() override;

    float twipsperpixel() const { return twips.twipsperpixel(); }
    float screenwidth() const override;
    float screenheight() const override;
    std::string decimalmark() const override;
    QtDrawingWindow& newdrawingwindow(const Identity& identity) override;
    QtFormWindow& newformwindow(const Identity& identity) override;
    QtPanel& newpanel(const Identity& identity, const Twips& place, Handler closed) override;
    // A window of its own named by the identity, over the first drawing window.
    void showdocument(const Identity& identity, const std::string& title,
                      const std::string& html) override;
    void setdocument(const Identity& identity, const std::string& title,
                     const std::string& html) override;
    // Through the translators the application has installed.
    std::string translate(const char* context, const char* source) const override;
    // In the settings given, else for this run only.
    std::string remembered(const std::string& key) const override;
    void remember(const std::string& key, const std::string& value) override;
    void setsettings(QSettings& kept) { settings = &kept; }
    // The languages as the language's choice knows them, and how it speaks one.
    struct Languages {
        std::function<std::vector<std::string>()> known;
        std::function<std::string()> spoken;
        std::function<void(const std::string&)> speak;
    };
    void setlanguages(Languages given) { choice = std::move(given); }
    std::vector<std::string> languages() const override;
    std::string language() const override;
    void speak(const std::string& language) override;
    void copytext(const std::string& text) override;
    // A file dialog, then the file written whole or not at all.
    void savetext(const TextFile& file) override;
    void showcode(const Identity& identity, const std::string& title,
                  const std::string& text) override;
    // Where a text file goes: empty to cancel. A file dialog unless replaced.
    using TextChooser = std::function<QString(const QString& suggested)>;
    void settextchooser(TextChooser choose) { textchooser = std::move(choose); }
    // How a failure to save is told. A message box unless replaced.
    using Complaint = std::function<void(const QString& message)>;
    void settextcomplaint(Complaint complain) { textcomplaint = std::move(complain); }
    // The QR code's window; nullptr before it is first shown.
    QtCodeWindow* codewindow() const { return code; }
    // Also what closing any window with its close box does.
    void End() override;

    // The window made with that name, for features that add to it; nullptr if none.
    QtDrawingWindow* drawingwindow(const std::string& name) const;
    QtFormWindow* formwindow(const std::string& name) const;
    QtPanel* panel(const std::string& name) const;
    // The document window of that name; nullptr before it is first shown.
    QWidget* document(const std::string& name) const;
    // The Qt window behind one this toolkit made, for a view to add to it; nullptr for any other.
    QtDrawingWindow* qtwindow(const DrawingWindow& window) const;
    QtFormWindow* qtwindow(const FormWindow& window) const;
    QtPanel* qtpanel(const FormWindow& window) const;

private:
    // Where the windows go on native Wayland; nullptr elsewhere.
    QWidget* deskfornewwindow();
    // The height of the windows' words for this screen.
    double wordpixels() const;

    TwipScale twips;
    QSize screen;
    // Before the windows it holds, so that they go first.
    std::unique_ptr<QWidget> desk;
    std::vector<std::unique_ptr<QtDrawingWindow>> drawings;
    std::vector<std::unique_ptr<QtFormWindow>> forms;
    std::vector<std::unique_ptr<QtPanel>> panels;
    // Over the first drawing window, which owns them, or the toolkit's own.
    std::map<std::string, QPointer<QWidget>> documents;
    std::vector<std::unique_ptr<QWidget>> owndocuments;
    QSettings* settings = nullptr;
    std::map<std::string, std::string> kept;  // without settings
    Languages choice;
    TextChooser textchooser;
    Complaint textcomplaint;
    QPointer<QtCodeWindow> code;
};

}  // namespace platform
