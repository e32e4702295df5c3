/*
 * Turns sheets of text cells into the lines of a YAML asset and its script's meta file.
 * `LineToList` writes one row, trying `valueText` for types that fit on one line and then
 * `entryTexts` for lists; `ResloveData` and `ResloveDataMul` repeat it over rows and sheets.
 * `WriteDataAsset` supplies the head that such lines go under. Everything is returned as lists of
 * lines, and nothing is written to disk here.
 */
#include "devtools/generator/data_asset.h"

#include "util/commonfun/conversions.h"
#include "util/commonfun/text_format.h"

namespace game::Commonfun {
namespace {

std::string vectorText(const TextList& parts, std::size_t first, std::size_t size) {
    TextList components = vectorParts(parts, first, size);
    // The letters cover at most four components. Parts 1, 2, 3 become {x: 1, y: 2, z: 3}.
    for (std::size_t i = 0; i < size; ++i) components[i] = fmt::format("{}: {}", "xyzw"[i], components[i]);
    return "{" + join(components, ", ") + "}";
}

// Low byte first.
std::string packedInts(const TextList& parts) {
    std::string digits;
    for (const int value : ListStringToListInt(parts)) {
        // The cast makes a negative number its bit pattern, so -1 gives FFFFFFFF instead of a
        // minus sign and a 1.
        digits += Static_格式化长度为8的数字(Static_字段不长度(fmt::format("{:X}", static_cast<unsigned>(value))));
    }
    return digits;
}

std::string packedBools(const TextList& parts) {
    std::string digits;
    // One byte for each entry: true, false, true becomes 010001.
    for (const std::string& part : parts) digits += ConvertBool(part) ? "01" : "00";
    return digits;
}

// For the types that take one line.
std::optional<std::string> valueText(const std::string& type, const std::string& cell) {
    const TextList parts = SplitFromStringList(cell, ",");
    if (type == "int") return std::to_string(ConvertInt(cell));
    if (type == "float") return toText(Convertfloat(cell));
    if (type == "string" || type == "bool") return cell;
    if (type == "List<int>") return packedInts(parts);
    if (type == "List<bool>") return packedBools(parts);
    // A size of 0 means that the type is no vector. The empty result below then sends the caller
    // on to `entryTexts`.
    if (const std::size_t size = vectorSize(type)) return vectorText(parts, 0, size);
    return std::nullopt;
}

// For the types that take a line for each entry.
std::optional<TextList> entryTexts(const std::string& type, const std::string& cell) {
    const TextList parts = SplitFromStringList(cell, ",");
    if (type == "List<float>") return parts;
    // An empty cell is an empty list, not a list with one empty string.
    if (type == "List<string>") return cell.empty() ? TextList() : ResolveCSV(cell);
    // The element type is what stands between the angle brackets. A type that is no list, or a
    // list of something other than vectors, ends with size 0 and gives no result.
    const TextList element = type.starts_with("List<") ? ResolveStringToList(type, "<", ">") : TextList();
    const std::size_t size = element.empty() ? 0 : vectorSize(element.front());
    if (size == 0) return std::nullopt;
    TextList vectors;
    // The parts are one flat run, cut into groups: with size 3, six parts give vectors starting at
    // parts 0 and 3.
    for (std::size_t first = 0; first < parts.size(); first += size) vectors.push_back(vectorText(parts, first, size));
    return vectors;
}

}  // namespace

TextList LineToList(const TextList& names, const TextList& types, const TextList& row) {
    TextList lines;
    for (std::size_t column = 0; column < names.size(); ++column) {
        // The dash opens the row, also when its first column is left out.
        const std::string key = (lines.empty() ? "   - " : "     ") + names[column];
        // Types and cells are looked up by the position of the name, so the three lists must share
        // their column order. A column whose type neither function knows adds no line.
        const std::string &type = cellOf(types, column), &cell = cellOf(row, column);
        if (const auto value = valueText(type, cell)) {
            lines.push_back(key + ": " + *value);
        } else if (const auto entries = entryTexts(type, cell)) {
            // An empty list needs the explicit brackets, since a key with nothing after it would
            // read as null in YAML.
            lines.push_back(key + (entries->empty() ? ": []" : ":"));
            for (const std::string& entry : *entries) lines.push_back("    - " + entry);
        }
    }
    return lines;
}

TextList ResloveData(const Sheet& sheet, const TextList& names, const TextList& types) {
    TextList lines;
    // The rows before the first data row are headings and are skipped; a sheet with no more than
    // those adds nothing.
    for (std::size_t row = kFirstDataRow; row < sheet.size(); ++row) lines += LineToList(names, types, sheet[row]);
    return lines;
}

TextList ResloveDataMul(const std::vector<Sheet>& sheets) {
    TextList lines;
    for (const Sheet& sheet : sheets) {
        lines.push_back("  - list:");
        // Names and types come from the first sheet for all of them, so later sheets must keep its
        // columns. With no sheets the loop does not run and `front` is not reached.
        lines += ResloveData(sheet, rowOf(sheets.front(), kNameRow), rowOf(sheets.front(), kTypeRow));
    }
    return lines;
}

TextList WriteDataAsset(const std::string& name) {
    constexpr std::string_view kHead = R"(
%YAML 1.1
%TAG !asset! tag:bramblegate,2026:
--- !asset!data
DataAsset:
  enabled: 1
  script: {guid: $guid$}
  name: $name$)";
    // The guid is derived from the name, so generating again gives the same one.
    // `WriteCSScriptMeta` derives it the same way, which is how an asset finds the script of its
    // name.
    TextList lines = filledLines(kHead, {{"guid", StringMD5(name)}, {"name", name}});
    // The key is left open for the row lines to follow.
    lines.push_back("  table: ");
    return lines;
}

TextList WriteCSScriptMeta(const std::string& name) {
    constexpr std::string_view kMeta = R"(
formatVersion: 1
guid: $guid$
importer:
  order: 0
  icon: ""
  userData: ""
  bundleName: ""
  bundleVariant: "")";
    return filledLines(kMeta, {{"guid", StringMD5(name)}});
}

}  // namespace game::Commonfun
