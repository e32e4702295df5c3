#pragma once

namespace game {

// Records and chapter chests count in rounds; a number beyond any real round stands for the chapter's end.
constexpr bool isWholeChapter(int round) {
    return round > 9999;
}

}  // namespace game
