#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QStringList>
#include <QTest>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <variant>

#include "app/observer.h"
#include "app/program.h"
#include "platform/qt/qttoolkit.h"
#include "platform/scene.h"
#include "realwindows.h"
#include "wholeprogram.h"

namespace testing_support {

// Counts the diagrams drawn, and ends the animation after a number of steps.
struct Watch final : app::Observer {
    void changed(app::Event event, const app::Snapshot& /*snapshot*/) override {
        diagrams += event == app::Event::diagram ? 1 : 0;
        if (event == app::Event::step && ++steps == stopafter && program != nullptr) {
            program->stop();
        }
    }
    int diagrams = 0;
    int steps = 0;
    int stopafter = -1;
    app::Program* program = nullptr;
};

// The whole program on the real windows, as the desktop's main makes it,
// watched from its first step.
struct Lesson {
    Lesson() {
        watch.program = whole.program.get();
        whole.program->addobserver(watch);
        rixo = whole.toolkit->drawingwindow("rixo");
        rixotext = whole.toolkit->formwindow("rixotext");
        canvas = &rixo->canvas();
    }

    // A widget or action of the two windows by its object name.
    template <typename T>
    T& get(const char* name) const {
        return incontrolsordrawing<T>(*rixotext, *rixo, name);
    }
    QAction& action(const char* name) const { return get<QAction>(name); }
    app::Program& program() const { return *whole.program; }
    platform::QtToolkit& toolkit() const { return *whole.toolkit; }
    template <typename T>
    T& feature() const {
        T* found = whole.features->find<T>();
        if (found == nullptr) throw std::runtime_error(std::string("no ") + typeid(T).name());
        return *found;
    }
    // Every line of text a layer draws over the picture now.
    QStringList texts(const platform::Layer& layer) const {
        QStringList lines;
        const platform::LayerOverlay* overlay = rixo->overlay(layer);
        if (overlay == nullptr) throw std::runtime_error("a layer the picture does not have");
        for (const platform::Item& item : overlay->scene().items) {
            if (const auto* text = std::get_if<platform::Text>(&item)) {
                for (const std::string& line : text->lines) lines << QString::fromStdString(line);
            }
        }
        return lines;
    }

    // Before the program, which holds it until it goes.
    Watch watch;
    WholeProgram whole;
    platform::QtDrawingWindow* rixo = nullptr;
    platform::QtFormWindow* rixotext = nullptr;
    platform::Canvas* canvas = nullptr;
};

// A fresh lesson for each test.
class LessonWindows : public ::testing::Test {
protected:
    void SetUp() override { run = std::make_unique<Lesson>(); }
    void TearDown() override { run.reset(); }

    void waitfortick(double tick) const {
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return run->program().simulation().tick >= tick; }, 20000));
    }
    // The diagram alone, the animation stopped.
    void diagramonly() const {
        run->program().stop();
        run->program().rays();
    }

    std::unique_ptr<Lesson> run;
};

}  // namespace testing_support
