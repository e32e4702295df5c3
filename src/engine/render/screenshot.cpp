/*
 * Has the stage draw the screen, reads the result back through the graphics device as a bitmap,
 * and can save it as a PNG.
 */
#include "engine/render/screenshot.h"

#include "engine/base/global.h"
#include "engine/platform/graphics_device.h"
#include "engine/render/stage.h"

namespace engine {

Bitmap captureScreen() {
    return global<GraphicsDevice>().capture(stage().drawScreen());
}

void saveScreenshot(const std::string& pngPath) {
    savePng(captureScreen(), pngPath);
}

}  // namespace engine
