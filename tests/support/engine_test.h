// The fixture for anything that needs a running engine. A test fails on any logged error that it did not take.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace engine {

// Collects the errors that the current run logs; those still here at its end fail the test.
class ErrorWatch {
public:
    ErrorWatch() = default;
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;
    ~ErrorWatch();

    // Call it once for each Engine.
    void listen();
    std::vector<std::string> take();

private:
    std::vector<std::string> errors_;
};

class EngineTest : public testing::Test {
protected:
    EngineTest();

    void frames(int count = 1, double secondsEach = Engine::kFrameSeconds);
    // As many frames as make up that time.
    void seconds(double duration);
    // Ends the run without notice, and starts a new one.
    void restart();

    // The errors logged so far, which then count as expected:
    // EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no child")));
    std::vector<std::string> takeErrors() { return errors_.take(); }
    Engine& engine() { return *engine_; }

private:
    ErrorWatch errors_;
    std::optional<Engine> engine_;
};

}  // namespace engine
