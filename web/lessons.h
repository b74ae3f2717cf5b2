#pragma once

#include <optional>
#include <string>

#include "app/observer.h"
#include "classroom/marks.h"
#include "fresnel/reading.h"
#include "optics/media.h"
#include "optics/state.h"
#include "platform/controls.h"

namespace web {

// The lesson tools' models, told what the program does, with what the page
// shows of them as JSON: the FRESNEL table and curves, the angles at the
// normal, the media and their swap, in the language the toolkit speaks.
class Lessons final : public app::Observer {
public:
    Lessons(const platform::Toolkit& toolkit, std::string decimalmark);
    void changed(app::Event event, const app::Snapshot& snapshot) override;

    // What the picture shows, for a screen reader.
    std::string description() const;
    // The angle marks: labels and arcs in the picture's CSS pixels, or shown false.
    std::string marks(double worldx, double worldy, double xscale, double yscale,
                      double radius) const;
    // Huygens' construction while shown, with the arrowheads on the rays
    // while the normal and angles are: points and radii in the picture's CSS
    // pixels, for the mapping x = x0 + world x · xscale, y = y0 + world y · yscale.
    std::string huygens(double x0, double xscale, double y0, double yscale, bool arrows) const;
    void showhuygens(bool on) { huygensshown = on; }
    // The FRESNEL window's read-outs, table and curves, mode 0 amplitude, 1 energy, 2 phase.
    std::string fresnel(int mode) const;
    // The media list and the indices.
    std::string media() const;
    // The list's entry for the ratio's scroll-bar value, -1 for none.
    int pairfor(int n1overn2) const;
    int pairvalue(int index) const;
    int swapped(int n1overn2);

private:
    // A text of the program's own language, in the chosen one.
    std::string said(const char* context, std::string_view text) const;
    // The same, for the models that translate their own sentences.
    classroom::Translate translator() const;

    const platform::Toolkit& toolkit;
    std::string mark;
    std::optional<classroom::Drawn> drawn;
    optics::State state;
    int n1overn2 = 0;
    bool huygensshown = false;
    fresnel::Reading reading;
    optics::MediaSwap swap{50, 300};
};

}  // namespace web
