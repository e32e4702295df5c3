// Pictures of the game as it stands. They need no window: without one, an unseen graphics device is opened on first
// use.
#pragma once

#include <string>

#include "engine/render/bitmap.h"

namespace engine {

Bitmap captureScreen();
void saveScreenshot(const std::string& pngPath);

}  // namespace engine
