#pragma once

// The tables that lead a new player in: the overlay's guides, the features that unlock over time, and tips.

#include <string>
#include <string_view>
#include <vector>

#include "config/cells.h"
#include "config/reward_cells.h"
#include "config/row_table.h"

namespace game {

// One guide and its trigger.
struct GuideIdConfig {
    static constexpr std::string_view kName = "GuideIdConfig";

    std::string GuideName;
    TransAppear Appear;
    TransReduce Award;  // granted when it starts
    std::string Des;

    void fields(auto& f) {
        f("GuideName", GuideName);
        f("Appear", Appear);
        f("Award", Award);
        f("Des", Des);
    }
};
using GuideIdConfigTable = RowTable<GuideIdConfig, std::string>;

// One step of a guide. Rectangles are x, y, width and height in canvas units from the step's anchor.
struct GuideConfig {
    static constexpr std::string_view kName = "GuideConfig";

    int Id = 0;
    std::string Log;
    std::string GuideName;
    std::string Dialog;           // text key
    int ShapeType = 0;            // the hole in the dimming: 0 round, 1 rectangular, else none
    bool NeedOffY = false;        // move down by the screen's top inset
    std::vector<float> MaskPos;   // the hole
    std::vector<float> ClickPos;  // the area that takes the tap or drag
    int GuideId = 0;
    std::string AnimalPath;  // the speaking character's template
    std::string AnimalName;  // its animation
    int WitchSide = 0;       // the side it stands on
    std::string TextName;    // its name, shown as it stands
    int Open3D = 0;          // not 0: positions are in the world, at depth Z3D
    float Z3D = 0;
    std::vector<float> GuideWordsPos;
    std::vector<float> GuideFinger;
    std::vector<float> GuideFingerMove;
    int IsDrag = 0;
    int Jump = 0;                        // the step count that a failed drag goes back to
    std::vector<std::string> ClickName;  // the objects that may be touched through the overlay
    std::string AnchorPreset;
    int SkipOff = 0;  // 1 hides the skip button

    void fields(auto& f) {
        f("Id", Id);
        f("Log", Log);
        f("GuideName", GuideName);
        f("Dialog", Dialog);
        f("ShapeType", ShapeType);
        f("NeedOffY", NeedOffY);
        f("MaskPos", MaskPos);
        f("ClickPos", ClickPos);
        f("GuideId", GuideId);
        f("AnimalPath", AnimalPath);
        f("AnimalName", AnimalName);
        f("WitchSide", WitchSide);
        f("TextName", TextName);
        f("Open3D", Open3D);
        f("Z3D", Z3D);
        f("GuideWordsPos", GuideWordsPos);
        f("GuideFinger", GuideFinger);
        f("GuideFingerMove", GuideFingerMove);
        f("IsDrag", IsDrag);
        f("Jump", Jump);
        f("ClickName", ClickName);
        f("AnchorPreset", AnchorPreset);
        f("SkipOff", SkipOff);
    }
};
using GuideConfigTable = RowTable<GuideConfig>;

// A feature that opens as the player advances.
struct UnLockConfig {
    static constexpr std::string_view kName = "UnLockConfig";

    int Id = 0;
    unLockParse UnLockCondition;
    bool GuideId = false;
    bool Anima = false;
    std::string Des;
    std::string Img;
    float InitImgScale = 0;  // of the announcement's picture; 0 means 1
    float ImgScale = 0;      // while it flies to its button; 0 means 1

    void fields(auto& f) {
        f("Id", Id);
        f("UnLockCondition", UnLockCondition);
        f("GuideId", GuideId);
        f("Anima", Anima);
        f("Des", Des);
        f("Img", Img);
        f("InitImgScale", InitImgScale);
        f("ImgScale", ImgScale);
    }
};
using UnLockConfigTable = RowTable<UnLockConfig>;

// A tip.
struct TipsConfig {
    static constexpr std::string_view kName = "TipsConfig";

    int Id = 0;
    std::string LinkStr;
    std::string Des;

    void fields(auto& f) {
        f("Id", Id);
        f("LinkStr", LinkStr);
        f("Des", Des);
    }
};
using TipsConfigTable = RowTable<TipsConfig>;

}  // namespace game
