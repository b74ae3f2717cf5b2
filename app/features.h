#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/observer.h"
#include "app/program.h"
#include "app/setup.h"
#include "platform/controls.h"

namespace app {

// A feature beside the two windows: told what the program does, it adds its
// own controls, commands and layers through the toolkit's interfaces and
// changes the program only through its commands.
class Features;

class Feature : public Observer {
public:
    // Most features follow the program through their own controls alone.
    void changed(Event /*event*/, const Snapshot& /*snapshot*/) override {}
    // Tables the printed page carries while the feature shows them.
    virtual std::vector<platform::Table> printed() const { return {}; }
    // And graphs, under the tables.
    virtual std::vector<platform::Graph> printedgraphs() const { return {}; }
    // Its part of the lesson's set-up: its keys, where they differ from the start.
    virtual void writesetup(Setup& /*setup*/) const {}
    // Takes its keys of a set-up read and checks them, saying what is amiss
    // with Setup::refuse; changes nothing. What it returns sets them, each
    // key left out to its start-up value.
    virtual Apply readsetup(Setup& /*setup*/) { return {}; }

protected:
    explicit Feature(Features& features);

    // The run it is made for, and the features made before it.
    Features& features;
    Program& program;
    platform::Toolkit& toolkit;
};

// The features of one run of the program, made before its Main.
class Features {
public:
    Features(Program& program, platform::Toolkit& toolkit) : program(program), toolkit(toolkit) {}
    Features(const Features&) = delete;
    Features& operator=(const Features&) = delete;

    // Makes a feature of type T from these features (T(Features&)) and
    // registers it with the program; a feature finds the ones made before it.
    template <typename T>
    T& add() {
        auto made = std::make_unique<T>(*this);
        T& feature = *made;
        program.addobserver(feature);
        all.push_back(std::move(made));
        return feature;
    }
    // The feature of that type, if this run has one.
    template <typename T>
    T* find() const {
        for (const auto& feature : all) {
            if (auto* found = dynamic_cast<T*>(feature.get())) return found;
        }
        return nullptr;
    }
    std::vector<platform::Table> printed() const;
    std::vector<platform::Graph> printedgraphs() const;

    // The lesson's set-up as it is now: the program's part, then each feature's.
    std::string setup() const;
    // Checks a whole set-up: what applies it, to run once the program has
    // started, or why it is refused. Nothing changes before it runs.
    Checked checksetup(std::string_view text);

    Program& program;
    platform::Toolkit& toolkit;

private:
    std::vector<std::unique_ptr<Feature>> all;
};

// A key of the picture full screen, where no control shows: it acts only
// there. The projector's hint of keys names it by its identity's words, so
// a feature gives it words, and new ones whenever the language changes.
void addfullscreenkey(platform::DrawingWindow& window, const platform::Identity& identity,
                      const std::string& keys, platform::Handler run);

// Every feature this build has, in the order their controls stack. The build
// writes its body from the list of features in CMakeLists.txt.
void addall(Features& features);

}  // namespace app
