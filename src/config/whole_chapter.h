// Records and chapter chests count in rounds; a number beyond any real round stands for the chapter's end.
#pragma once

namespace game {

// The best round on record for a mode whose last chapter has been won.
inline constexpr int kClearedMark = 10000;

constexpr bool isWholeChapter(int round) {
    return round >= kClearedMark;
}

}  // namespace game
