/*
 * Builds the loader class in pieces that the caller strings together: the head first, then a
 * method for each asset. The written class counts the loads it begins and those that end, and
 * calls `fun` when an end makes the two equal. The name made from the path serves as method name,
 * asset file name and key of the loaded result.
 */
#include "devtools/generator/loader_script.h"

#include <algorithm>

#include "core/prelude.h"
#include "engine/base/strings.h"
#include "util/commonfun/path_text.h"

namespace game::Commonfun {
namespace {

constexpr std::string_view kLoaderHead = R"(
public partial class LoadContent
{
    public static Action fun;
    public static int count = 0;
    public static int Finishcount = 0;)";

// `filledLines` drops just one line break, so the blank line at the top stays and parts each
// method from what stands above.
constexpr std::string_view kLoaderMethod = R"(

    public static AssetRequest<$result$> $name$()
    {
        MyDebug.LogCyan("LoadContent $name$ begins at " + Time.Real);
        count++;
        var request = AssetLoader.LoadLater<$result$>("AbIndex/$name$.asset");
        request.OnDone(result =>
        {
            LoadManager.i.m_abIndex["$name$"] = result;
            Finishcount++;
            MyDebug.LogCyan("LoadContent $name$ ends at " + Time.Real);
            if (count == Finishcount && fun != null) fun();
        });
        return request;
    })";

std::string loaderMethodName(const std::string& assetPath) {
    const std::string atlasFolder = "SpriteAtlas";
    TextList parts = GetDirectoryList(assetPath);
    if (parts.size() < 2) fail("\"{}\" is too short a path to name a loader after", assetPath);
    if (std::ranges::count(parts, atlasFolder) > 0) return atlasFolder + WithOutExtension(parts.back());
    const bool endsInFile = contains(parts.back(), ".");
    // Parts Data, Monster, Boss and a.png give "MonsterBoss". The check for two parts keeps this
    // range from ending before it begins.
    return join(TextList(parts.begin() + 1, parts.end() - endsInFile), "");
}

}  // namespace

TextList WirthLoadContent1() {
    TextList lines = importLines();
    lines += filledLines(kLoaderHead);
    return lines;
}

TextList WirthLoadContent2(const std::string& resultClass, const std::string& assetPath, TextList& callList) {
    const std::string name = loaderMethodName(assetPath);
    callList.push_back(name + "();");
    return filledLines(kLoaderMethod, {{"result", resultClass}, {"name", name}});
}

}  // namespace game::Commonfun
