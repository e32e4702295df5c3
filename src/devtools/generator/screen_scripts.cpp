/*
 * Fills a pattern of members for each file of a new screen and wraps it in the same imports, class
 * line and closing brace. The files lean on each other: `Create` in one sets `i`, which
 * `DestroyInstance` in another reads. The component from `CreateScript1` is a class of its own,
 * which starts the screen by calling `Create` and then `SetInit`.
 */
#include "devtools/generator/screen_scripts.h"

namespace game::Commonfun {
namespace {

// `className` goes into the class line and `screen` into the members. They differ for
// `CreateScript1` alone: for "Shop" the class is ShopCreate, while its body calls Shop.Create.
TextList screenClassFile(const std::string& className, const std::string& screen, std::string_view members) {
    TextList lines = CSPathOne(className);
    lines += filledLines(members, {{"name", screen}});
    lines.push_back("}");
    return lines;
}

}  // namespace

TextList CSPathOne(const std::string& name) {
    TextList lines = importLines();
    lines += TextList{fmt::format("public partial class {} : UIBase", name), "{"};
    return lines;
}

TextList WriteDemoCSScriptMain(const std::string& name) {
    return screenClassFile(name, name, R"(
    public static $name$ i;

    public static $name$ Create(SceneObject parent)
    {
        i = AssetLoader.Instantiate<$name$>(ResourceId.$name$, parent);
        return i;
    }

    public void SetInit()
    {
    })");
}

TextList WriteDeleteInstance(const std::string& name) {
    return screenClassFile(name, name, R"(
    public static void DestroyInstance()
    {
        if (i != null) i.Owner.Destroy();
    })");
}

TextList CreateScript1(const std::string& name) {
    return screenClassFile(name + "Create", name, R"(
    void Start()
    {
        $name$.Create(Owner).SetInit();
    })");
}

TextList WriteDemoCSScriptEvent(const std::string& name) {
    return screenClassFile(name, name, R"(
    public const string EventGroup = "$name$EventGroup";
    public const string EventXxx = "$name$EventXxx";

    public override void RegistEvent()
    {
        DispathMethod.registerEvent2(EventGroup, EventXxx, OnEventXxx);
    }

    public override void RemoveEvent()
    {
        DispathMethod.removeEvent2(EventGroup);
    }

    void OnEventXxx(object argument)
    {
    })");
}

TextList WriteDemoCSScriptBtn(const std::string& name) {
    return screenClassFile(name, name, R"(
    public void Btn_Close()
    {
        Commonfun.PlayAudio(1);
        PanelClose();
    })");
}

}  // namespace game::Commonfun
