// The number of loads that have started and not ended while a loading screen is up. The loading steps wait for it to
// reach 0.
#pragma once

#include <memory>

namespace game {

struct fileCountArg {
    int fileCount = 0;
};

// Counts as one outstanding load for as long as it lives, so that a load that fails takes its count back too.
// Before the first screen list is shown there is no counter, and it counts nothing.
class OutstandingLoad {
public:
    OutstandingLoad();
    OutstandingLoad(const OutstandingLoad&) = delete;
    OutstandingLoad& operator=(const OutstandingLoad&) = delete;
    ~OutstandingLoad();

private:
    std::shared_ptr<fileCountArg> counter_;
};

}  // namespace game
