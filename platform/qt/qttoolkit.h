#pragma once

#include <QSize>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/qtdrawingwindow.h"
#include "platform/qt/qtformwindow.h"

namespace platform {

// The toolkit on Qt Widgets. A QApplication must exist first. It owns the
// windows it makes; they start hidden.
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
    // Through the translators the application has installed.
    std::string translate(const char* context, const char* source) const override;
    // Also what closing any window with its close box does.
    void End() override;

    // The window made with that name, for features that add to it; nullptr if none.
    QtDrawingWindow* drawingwindow(const std::string& name) const;
    QtFormWindow* formwindow(const std::string& name) const;
    // The Qt window behind one this toolkit made, for a view to add to it; nullptr for any other.
    QtDrawingWindow* qtwindow(const DrawingWindow& window) const;
    QtFormWindow* qtwindow(const FormWindow& window) const;

private:
    // Where the windows go on native Wayland; nullptr elsewhere.
    QWidget* deskfornewwindow();

    TwipScale twips;
    QSize screen;
    // Before the windows it holds, so that they go first.
    std::unique_ptr<QWidget> desk;
    std::vector<std::unique_ptr<QtDrawingWindow>> drawings;
    std::vector<std::unique_ptr<QtFormWindow>> forms;
};

}  // namespace platform
