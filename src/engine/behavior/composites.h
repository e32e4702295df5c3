// The tasks that run other tasks:
//
//   Sequence   its children in turn, until one fails
//   Selector   its children in turn, until one succeeds
//   Parallel   all children at once, until one fails or all have succeeded
//   Repeater   its child again and again, beginning at most once a frame: `count` times (0 is for ever), or with
//              `endOnFailure` until the child fails
//
// Children that finish at once all run within one frame.
#pragma once

namespace engine {

void registerCompositeTasks();

}  // namespace engine
