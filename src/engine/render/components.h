// Makes the cameras and renderers known to templates.
#pragma once

namespace engine {

void registerRenderComponents();

}  // namespace engine
