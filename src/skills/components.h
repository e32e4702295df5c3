#pragma once

namespace game {

// Lets templates name the skill framework's components, and tree files its tasks and variable types.
void registerSkillComponents();

}  // namespace game
