// Drives loading sequences, one advance a frame, and publishes their progress for the loading screen. A sequence that
// is pushed while another runs goes first; the other then resumes where it stopped.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "boot/step_routine.h"
#include "core/singleton.h"

namespace game {

class LoadManager : public Singleton<LoadManager> {
public:
    // A sequence of steps, each with an equal share of the progress.
    class LoadProcessor {
    public:
        explicit LoadProcessor(std::vector<StepRoutine> routines) : loaders(std::move(routines)) {}

        // Advances the present step once; false when all have ended.
        bool advance();
        float current() const { return currentProgValue; }
        // Leaves the steps themselves as they are.
        void reset();

        Action<> OnFinishCallBack;

    private:
        std::vector<StepRoutine> loaders;
        std::size_t index = 0;
        float currentProgValue = 0;
    };

    // The processor lives until the frame in which it ends.
    LoadProcessor& CreateLoadProcess(std::vector<StepRoutine> routines);
    LoadProcessor& CreateLoadProcess(StepRoutine routine);

    // Publishes the loading screen's caption.
    void SetInfo(const std::string& info);
    float ProgValue() const { return progValue; }

    void update() override;

private:
    float progValue = 0;
    std::vector<std::shared_ptr<LoadProcessor>> _processors;  // a stack
};

}  // namespace game
