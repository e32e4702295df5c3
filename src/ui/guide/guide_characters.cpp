// The characters who speak the overlay guide's steps. One can stand at each side; the one who listens is grey.
#include "boot/asset_manager.h"
#include "config/guide_tables.h"
#include "core/animal_tools.h"
#include "engine/assets/template.h"
#include "engine/ui/label.h"
#include "ui/guide/ui_guide.h"

namespace game {
namespace {

constexpr float kCharacterSlideSeconds = 0.3f;

std::string characterAddress(const std::string& path) {
    return path + ".prefab";
}

Tween slideHolder(const Handle<GameObject>& holder, const GameObject& marker) {
    // Two slides at once would pull the holder to different places. The new one is unscaled,
    // because present changes the game's time scale.
    killTweens(holder.get());
    return tweenLocalMove(holder, marker.localPosition(), kCharacterSlideSeconds).unscaled();
}

}  // namespace

void UIGuide::sendCharactersOut() {
    for (std::size_t side = 0; side < Animal.size(); ++side) {
        // A slide still running would carry the holder back in after it was put outside.
        killTweens(Animal[side].get());
        Animal[side]->setLocalPosition(AnimaOutSidePos.at(side)->localPosition());
    }
}

void UIGuide::clearStand(std::size_t side) {
    // Destroyed at once, so that the child count in bringSpeaker is right when the next step asks
    // for it.
    for (const Handle<GameObject>& character : AnimalStand.at(side)->children()) character->destroyNow();
}

void UIGuide::bringSpeaker(const Step& step) {
    // Goes first, because it may renew currMat, which the speaker is given below.
    greyListener(*step);
    const std::size_t side = step->WitchSide;
    if (AnimalStand.at(side)->childCount() == 0) return createAnimal(step);

    // The same character is still standing here, so it only gets its colours back and speaks.
    // Another character makes the holder slide out first, and is swapped in once it is out of
    // view.
    if (animalPathName.at(side) == step->AnimalPath) {
        for (const auto& figure : AnimalStand[side]->getAllInChildren<SkeletonGraphic>()) figure->material = currMat;
        return showDialogText(step);
    }
    const auto replace = [this, side, step] {
        clearStand(side);
        createAnimal(step);
    };
    slideHolder(Animal.at(side), *AnimaOutSidePos.at(side)).onComplete({this, replace});
}

void UIGuide::greyListener(const GuideConfig& step) {
    // Side 0 speaks to side 1, and any other side speaks to side 0.
    const std::size_t side = step.WitchSide == 0 ? 1 : 0;
    for (const auto& figure : AnimalStand.at(side)->getAllInChildren<SkeletonGraphic>()) {
        // One who listens twice running is grey already, and that is no look to give a speaker.
        if (currMat && figure->material != grepMat) currMat = figure->material;
        playCharacter(side, step.AnimalName);
        figure->material = grepMat;
    }
}

void UIGuide::createAnimal(const Step& step) {
    const std::size_t side = step->WitchSide;
    const std::string& path = step->AnimalPath;
    animalPathName.at(side) = path;
    catName.at(side)->setText(step->TextName);
    // Templates are kept by path, so a character who returns in a later step is not loaded again.
    if (!animalObj.contains(path)) {
        const auto keep = [this, path](const std::string&, std::shared_ptr<Template> loaded) {
            if (loaded) animalObj[path] = std::move(loaded);
        };
        // The load has to call back before it returns, because the next check fails the step if
        // the template is not there yet. A load that gives nothing is not kept, and ends there
        // too.
        AssetManager::Instance().LoadAsset<Template>(characterAddress(path), {this, keep});
    }
    if (!animalObj.contains(path)) fail("step {} of the guide has no character \"{}\"", step->Id, path);

    const Handle<GameObject> character = animalCat[side] = animalObj[path]->instantiate(AnimalStand.at(side));
    // Mirrored on side 0: a scale of (1, 1, 1) becomes (-1, 1, 1).
    if (side == 0) character->setLocalScale(character->localScale() * Vec3(-1, 1, 1));
    // Starts from outside even if the holder stood inside, so that the new character slides in.
    Animal.at(side)->setLocalPosition(AnimaOutSidePos.at(side)->localPosition());
    playCharacter(side, step->AnimalName);
    // A quick tap may finish the step while its speaker is still on the way.
    const auto speak = [this, step] {
        // hasStepsLeft is asked first, because currentStep reads with `at` and would throw once
        // all steps are finished.
        if (hasStepsLeft() && currentStep()->Id == step->Id) showDialogText(step);
    };
    slideHolder(Animal[side], *AnimaInSidePos.at(side)).onComplete({this, speak});
}

void UIGuide::playCharacter(std::size_t side, const std::string& animation) {
    // A side where no character has been created yet is passed over.
    if (animalCat.at(side)) animalCat[side]->getInChildren<animalTools>()->showPlay(animation, true);
}

void UIGuide::OnHide() {
    // The map is emptied before the assets are freed, so the next showing loads its characters
    // anew. Each path was loaded once, and is freed once.
    for (const auto& [path, loaded] : std::exchange(animalObj, {})) {
        AssetManager::Instance().FreeAsset(characterAddress(path));
    }
}

}  // namespace game
