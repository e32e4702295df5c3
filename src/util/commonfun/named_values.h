// Between a map of names and the things that bear those names: a record's properties, and clips.
#pragma once

#include <type_traits>
#include <vector>

#include "engine/anim/clip.h"
#include "util/commonfun/conversions.h"
#include "util/commonfun/map_text.h"

namespace game::Commonfun {

// Sets the int, float, bool and text members that the record lists in its `properties` table (see reflection_tools.h).
// Other entries are skipped.
template <class T>
void ReSolveValue(T& obj, const TextMap& dic) {
    auto assign = [&]<class Member>(std::string_view name, [[maybe_unused]] Member&& member) {
        const std::string* text = dic.find(name);
        if (!text) return;
        if constexpr (std::is_same_v<Member, int&>) member = ConvertInt(*text);
        if constexpr (std::is_same_v<Member, float&>) member = Convertfloat(*text);
        if constexpr (std::is_same_v<Member, bool&>) member = ConvertBool(*text);
        if constexpr (std::is_same_v<Member, std::string&>) member = *text;
    };
    obj.properties(assign);
}

// Replaces `dic` by the clips' lengths in seconds.
inline void ReSolveAnimationClipsLengthToDic(const std::vector<ClipPtr>& clips, OrderedMap<std::string, float>& dic) {
    dic.clear();
    for (const ClipPtr& clip : clips) {
        if (clip) dic.set(clip->name, clip->length);
    }
}

}  // namespace game::Commonfun
