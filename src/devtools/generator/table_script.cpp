/*
 * Writes the C# classes of a table from the describing rows of a sheet; the data rows aren't read.
 * `WriteCSScript` puts the parts in order: imports, asset and sheet classes, then the row class
 * with a field for each column, the lookups from `WriteFun` and a `Clone`. The written lookups
 * load the asset when first needed and keep a dictionary by id for each sheet.
 */
#include "devtools/generator/table_script.h"

#include <algorithm>

namespace game::Commonfun {
namespace {

// The row class is left open at the end, for `WriteCSScript` to fill with members and close.
constexpr std::string_view kTableClasses = R"(
public class $name$ : DataAsset
{
    public List<List$name$Info> table;
}

[Serializable]
public class List$name$Info
{
    public List<$name$Info> list;
}

[Serializable]
public partial class $name$Info
{)";

constexpr std::string_view kTableColumn = R"(
    [Header($header$)]
    public $type$ $field$; // $description$)";

// `Reslove` puts an empty dictionary at index 0, so that sheet 1 of the lookups is
// `asset.table[0]`. Within a sheet, a later row with the same id replaces the earlier one; across
// sheets, `GetInfoById` returns the hit from the lowest sheet.
constexpr std::string_view kTableLookups = R"(
    public static List<Dictionary<$id$, $name$Info>> ListDic = new List<Dictionary<$id$, $name$Info>>();
    static bool isReslove;

    public static void Reslove()
    {
        if (isReslove) return;
        isReslove = true;
        $name$ asset = AssetLoader.Load<$name$>(ResourceId.$name$);
        ListDic.Add(new Dictionary<$id$, $name$Info>());
        for (int sheet = 0; sheet < $count$; sheet++)
        {
            var rows = new Dictionary<$id$, $name$Info>();
            foreach ($name$Info row in asset.table[sheet].list) rows[row.m_Id] = row;
            ListDic.Add(rows);
        }
    }

    public static $name$Info GetInfoById($id$ id)
    {
        Reslove();
        foreach (var rows in ListDic)
        {
            if (rows.ContainsKey(id)) return rows[id];
        }
        MyDebug.LogCyan("$name$    无法找到 id = " + id);
        return null;
    }

    public static $name$Info GetInfoBySheetId(int sheet, $id$ id)
    {
        return GetDic(sheet).ContainsKey(id) ? GetDic(sheet)[id] : null;
    }

    public static List<$name$Info> GetAllInfo(int index = 1)
    {
        return new List<$name$Info>(GetDic(index).Values);
    }

    public static Dictionary<$id$, $name$Info> GetDic(int index = 1)
    {
        Reslove();
        return ListDic[index];
    }
)";

// The copy goes field by field, so a list or other object held by a row is shared with the
// original.
constexpr std::string_view kTableCloneHead = R"(
    public static $name$Info Clone($name$Info info)
    {
        var copy = new $name$Info();)";

std::string idType(const Sheet& sheet) {
    const TextList& names = rowOf(sheet, kNameRow);
    const auto id = std::ranges::find(names, "m_Id");
    // Names and types share their columns: with m_Id third in the name row, the third cell of the
    // type row is taken.
    return id == names.end() ? "int" : cellOf(rowOf(sheet, kTypeRow), id - names.begin());
}

}  // namespace

TextList WriteCSScript(const Sheet& sheet, const std::string& name, int tableCount) {
    const TextList& fields = rowOf(sheet, kNameRow);
    TextList lines = importLines();
    lines += filledLines(kTableClasses, {{"name", name}});
    // The name row sets the number of columns. A shorter description or type row makes `cellOf`
    // throw, while extra cells there go unread.
    for (std::size_t column = 0; column < fields.size(); ++column) {
        const std::string& description = cellOf(rowOf(sheet, kDescriptionRow), column);
        lines += filledLines(kTableColumn, {{"header", textLiteral(description)},
                                            {"type", cellOf(rowOf(sheet, kTypeRow), column)},
                                            {"field", fields[column]},
                                            {"description", description}});
    }
    lines.emplace_back();
    lines += WriteFun(sheet, name, tableCount);
    lines += filledLines(kTableCloneHead, {{"name", name}});
    for (const std::string& field : fields) lines.push_back(fmt::format("        copy.{0} = info.{0};", field));
    lines += TextList{"        return copy;", "    }", "}"};
    return lines;
}

TextList WriteFun(const Sheet& sheet, const std::string& name, int tableCount) {
    return filledLines(kTableLookups, {{"name", name}, {"id", idType(sheet)}, {"count", std::to_string(tableCount)}});
}

}  // namespace game::Commonfun
