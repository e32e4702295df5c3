/*
 * Gives each test an engine of its own and turns every error logged meanwhile into a failure,
 * unless the test takes it first.
 */
#include "support/engine_test.h"

#include <cmath>

#include "engine/base/global.h"
#include "engine/base/log.h"

namespace engine {

// The fixture declares its engine after the watch, so the engine is destroyed first and this check
// comes last.
ErrorWatch::~ErrorWatch() {
    for (const std::string& error : errors_) ADD_FAILURE() << "unexpected error in the log: " << error;
}

void ErrorWatch::listen() {
    global<Log>().printing = false;
    global<Log>().onMessage.add([this](LogLevel level, const std::string& text) {
        if (isError(level)) errors_.push_back(text);
    });
}

std::vector<std::string> ErrorWatch::take() {
    return std::exchange(errors_, {});
}

EngineTest::EngineTest() {
    restart();
}

void EngineTest::restart() {
    // Destroys the old engine before it builds the new one; errors already collected stay.
    engine_.emplace();
    errors_.listen();
}

void EngineTest::frames(int count, double secondsEach) {
    for (int i = 0; i < count; ++i) engine_->frame(secondsEach);
}

void EngineTest::seconds(double duration) {
    frames(static_cast<int>(std::lround(duration / Engine::kFrameSeconds)));
}

}  // namespace engine
