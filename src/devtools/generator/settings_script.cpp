/*
 * Turns each settings row into a C# property that reads and writes a value stored under "LocalKey"
 * and the setting's name. `WriteLocalData` matches the row's type against a fixed list, and
 * `defaultLiteral` turns the default cell into code of that type for the getter to pass along.
 */
#include "devtools/generator/settings_script.h"

#include "util/commonfun/conversions.h"

namespace game::Commonfun {
namespace {

enum SettingColumn { kSettingName, kSettingType, kSettingDefault, kSettingComment };

constexpr std::string_view kSettingTypes[] = {"float", "int", "string", "bool", "Vector2", "Vector3", "Vector4"};

constexpr std::string_view kSettingProperty = R"(
    public static $type$ $name$ // $comment$
    {
        get { return Settings.Get<$type$>("LocalKey$name$", $default$); }
        set { Settings.Set<$type$>("LocalKey$name$", value); }
    })";

std::string defaultLiteral(std::string_view type, const std::string& cell) {
    if (type == "string") return textLiteral(cell);
    if (type == "bool") return ConvertBool(cell) ? "true" : "false";
    // A Vector3 with the cell "1,2" gives new Vector3(1f, 2f, 0f): the join puts an f after each
    // part but the last, and the format adds that one.
    if (const std::size_t size = vectorSize(type)) {
        return fmt::format("new {}({}f)", type, join(vectorParts(SplitFromStringList(cell, ","), 0, size), "f, "));
    }
    // An empty cell counts as 0, so a float gives 0f and an int 0.
    return (cell.empty() ? "0" : cell) + (type == "float" ? "f" : "");
}

}  // namespace

TextList WriteLocalData(const std::vector<TextList>& rows) {
    TextList lines = importLines();
    lines += TextList{"public partial class LocalData", "{"};
    for (const TextList& row : rows) {
        const std::string written = replaceAll(cellOf(row, kSettingType), " ", "");
        for (const std::string_view type : kSettingTypes) {
            if (!equalsIgnoreCase(type, written)) continue;
            // The list's spelling goes into the code, not the cell's, as C# tells case apart:
            // "vector 3" comes out as Vector3.
            lines += filledLines(kSettingProperty, {{"type", std::string(type)},
                                                    {"name", cellOf(row, kSettingName)},
                                                    {"comment", cellOf(row, kSettingComment)},
                                                    {"default", defaultLiteral(type, cellOf(row, kSettingDefault))}});
        }
    }
    lines.push_back("}");
    return lines;
}

}  // namespace game::Commonfun
