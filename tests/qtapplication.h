#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

namespace testing_support {

// One QApplication for a test program's whole run: made before its first
// test, gone after its last, so that Qt's own statics outlive it.
class QtApplication final : public testing::Environment {
public:
    void SetUp() override { app = std::make_unique<QApplication>(argc, argv); }
    void TearDown() override { app.reset(); }

private:
    int argc = 1;
    char name[5] = "test";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QApplication> app;
};

inline const testing::Environment* const qtapplication =
    testing::AddGlobalTestEnvironment(std::make_unique<QtApplication>().release());

}  // namespace testing_support
