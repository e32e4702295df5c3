// What a player can see, and where. Points are the engine's: screen pixels from the bottom left.
//
// An object is named by its own name, with any of its ancestors' before it: "buyBtn", "UIShop/buyBtn". "row[2]" is the
// third visible match in tree order, and "text=Claim" is a label that reads "Claim".
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace playtest {

using engine::GameObject;
using engine::Handle;
using engine::Vec2;

// Active and, if it is on a canvas, neither faded out, shrunk to nothing, clipped away nor off the screen.
bool isVisible(const GameObject& object);
// In tree order.
std::vector<Handle<GameObject>> visibleObjects();
std::vector<Handle<GameObject>> findAll(std::string_view name);
// Of several, the first that nothing covers, else the first; empty if there is none.
Handle<GameObject> find(std::string_view name);

// The middle of its visible part.
Vec2 pointOn(const GameObject& object);
// Its visible part, in the engine's points; none for an object of the world.
std::optional<engine::Rect> visibleRect(const GameObject& object);
// The object that a tap on this one would reach instead; empty if there is none.
Handle<GameObject> coverOf(const GameObject& object);
// The visible objects that would take a click now.
std::vector<Handle<GameObject>> tappableObjects();

// The text of its first visible label, without tags.
std::optional<std::string> textOf(const GameObject& object);

// One line for each visible object below `root`, or in all scenes, with its rectangle as a screenshot shows it.
void printTree(std::ostream& out, const GameObject* root = nullptr);

}  // namespace playtest
