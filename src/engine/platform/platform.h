// The platform's share of a frame.
#pragma once

namespace engine {

// Moves a simulated wall clock on, then takes in what came from outside: the shell's messages,
// finished requests, and errors of background jobs.
void pollPlatform(double realSeconds);

}  // namespace engine
