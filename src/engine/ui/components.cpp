#include "engine/scene/component_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dimmer.h"
#include "engine/ui/event_system.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/idle_motion.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui.h"

namespace engine {

void registerUiComponents() {
    registerComponents<RectTransform, Canvas, CanvasScaler, CanvasGroup, RectMask, SafeArea>();
    registerComponents<Image, Label, Dimmer, HitArea, UiParticles, Shadow, IdleMotion>();
    registerComponents<Row, Column, Grid, SizeFitter, LayoutElement>();
    registerComponents<Button, Toggle, ToggleGroup, Slider, ScrollRect>();
    registerComponents<EventSystem, EventTrigger, GraphicRaycaster, PhysicsRaycaster>();
}

}  // namespace engine
