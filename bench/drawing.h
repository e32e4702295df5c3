// What the benchmarks that draw share: a real window that nobody sees, a way to wait for OpenGL to finish, the clocks,
// and the yardstick of the drawn frame, which hands a frame's batches straight to SDL with nothing in between.
#pragma once

#include <string>
#include <vector>

#include "engine/render/draw_list.h"

namespace bench {

// Makes windows open unseen, drawn by OpenGL. Call before the first window opens.
void drawUnseen();
// Returns once OpenGL has drawn all that it was handed: its drawing may otherwise lag behind the calls that ask for it.
void finishDrawing();

double wallMilliseconds();
// The processor time of the whole process, the threads that draw for OpenGL included.
double processMilliseconds();
// That of the calling thread alone, which other programs on a busy machine do not add to.
double threadMilliseconds();

// The frame as a program that had built the list itself would draw it: one SDL call a batch, into the window of the
// graphics device, on its atlas pages.
class StraightToSdl {
public:
    // Copies the list, so that the drawing itself is all that remains to be done.
    void take(const engine::DrawList& list);
    void draw() const;

private:
    struct Call {
        int page;
        int firstVertex;
        std::vector<int> indices;
        int vertexCount;
    };
    std::vector<engine::DrawList::ScreenVertex> vertices_;
    std::vector<Call> calls_;
    engine::Pixel background_{};
};

// The resident memory of this process, and its highest, in megabytes.
double residentMegabytes();
double peakResidentMegabytes();

}  // namespace bench
