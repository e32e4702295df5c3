// Makes the text components known to templates.
#pragma once

namespace engine {

void registerTextComponents();

}  // namespace engine
