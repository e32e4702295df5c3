#include "ui/meta/loading/ui_damaged_save.h"

#include <string>
#include <string_view>

#include "engine/scene/fields.h"
#include "engine/ui/label.h"

namespace game {
namespace {

// As many characters as the panel holds on a line at the label's full size.
constexpr std::size_t kLongestLine = 34;

// A path has no spaces to wrap at. It is set in lines that end at a slash and hold at most `longest` characters where
// they can; a part that is longer on its own has a line to itself, and the label shrinks to fit it.
std::string linesOfPath(std::string_view path, std::size_t longest) {
    std::string lines;
    std::size_t lineLength = 0;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::size_t partLength = slash == std::string_view::npos ? path.size() : slash + 1;
        if (lineLength > 0 && lineLength + partLength > longest) {
            lines += '\n';
            lineLength = 0;
        }
        lines += path.substr(0, partLength);
        lineLength += partLength;
        path.remove_prefix(partLength);
    }
    return lines;
}

}  // namespace

void UIDamagedSave::fields(Fields& f) {
    UIBase::fields(f);
    f("place", place);
}

bool UIDamagedSave::OnShow(const ShowArg& obj) {
    const auto* kept = obj.as<std::string>();
    if (!kept) return false;
    place->setText(linesOfPath(*kept, kLongestLine));
    return true;
}

}  // namespace game
