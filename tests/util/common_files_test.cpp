/*
 * Checks the file and path helpers against a real temporary folder that is filled anew for each
 * test. Path text is tested on its own; the other tests walk, write, copy, compare or delete files
 * and then list the folder to see what is left. Those listings go through Static_LoadAllFile(), so
 * the walking order that the first folder test pins down is relied on by the later ones.
 */
#include "engine/platform/device.h"
#include "support/engine_test.h"
#include "support/temp_folder.h"
#include "util/commonfun/file_helper.h"
#include "util/commonfun/file_lists.h"
#include "util/commonfun/file_operations.h"
#include "util/commonfun/path_text.h"
#include "util/commonfun/text_files.h"

namespace game::Commonfun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class CommonFilesTest : public EngineTest {
protected:
    CommonFilesTest() {
        // Each file holds its own relative path as its text, so no two files are equal and a copy
        // can be traced to its source.
        for (const char* file : {"data/a.png", "data/a.png.meta", "data/notes", "data/sub/b.jpg", "data/old/c.png"}) {
            folder.write(file, file);
        }
    }

    std::filesystem::path at(const char* name) const { return folder.path() / name; }
    TextList namesIn(const char* name) const {
        TextMap files;
        Static_LoadAllFile(at(name), files);
        return files.values();
    }

    TempFolder folder;
};

TEST(PathTextTest, PathsAreCutAndRespelt) {
    EXPECT_THAT(GetDirectoryList(""), IsEmpty());
    EXPECT_THAT(GetDirectoryList("/x//y.png.meta/"), ElementsAre("x", "y.png.meta"));
    const std::pair<std::string, const char*> cases[] = {
        {GetFirstDirectory("a/b/c"), "a"},  {GetFirstDirectory("/a/b"), "/"},
        {GetFirstDirectory("a"), ""},       {CombineList({"a", "", "b"}), "a/b"},
        {Static_GetNameByPath("a/b"), ""},  {Static_GetNameByPath("a\\b\\c"), "c"},
        {WithOutExtension("a.b.c"), "a.b"}, {Static_ChangePath("a\\b////c"), "a//b//c"},
        {PathFormat("a//b\"c"), "a//b//c"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST_F(CommonFilesTest, WalksListSubfoldersFirstAndRefuseAKeyTwice) {
    // The contents of "old" and "sub" come first, then the files of the folder itself, and last
    // the names of its subfolders.
    EXPECT_THAT(namesIn("data"), ElementsAre("c.png", "b.jpg", "a.png", "a.png.meta", "notes", "old", "sub"));
    TextMap all, pictures;
    Static_LoadAllFile(at("data"), all);
    EXPECT_EQ(PassMete(PassDir(all.keys())).size(), 4u);
    EXPECT_THAT(RemoveFolder(RemoveExtensionDic(all, ".png")).values(), ElementsAre("b.jpg", "a.png.meta", "notes"));
    Static_LoadPic(at("data"), pictures, true);
    EXPECT_THAT(pictures.keys(), ElementsAre("c.png", "b.jpg", "a.png"));
    // The map still holds the pictures of the first call, so the first name met again is refused
    // with an error.
    EXPECT_THROW(Static_LoadPic(at("data"), pictures, true), Error);
}

TEST_F(CommonFilesTest, LinesComeBackAsTheyWereWritten) {
    appInfo().saveFolder = folder.path();
    EXPECT_THAT(Static_ReadTxtFormEngine("/lines"), IsEmpty());
    const TextList lines{"a", "1", "", "万", "a", "2", "odd"};
    Static_SaveTxtFormEngine("/lines", lines);
    EXPECT_EQ(Static_ReadTxtFormEngine("/lines"), lines);
    TextList later;
    spawn(IEnumeratorLoadTxtFormEngine("/lines", [&](const TextList& read) { later = read; }));
    frames(2);
    EXPECT_EQ(later, lines);

    Static_PrintTxt(at("new/pairs"), lines);
    // Lines are read as key and value in turn. The first "a" wins over the second, the odd line at
    // the end gets an empty value, and the stale entry is dropped.
    TextMap pairs{{"stale", ""}};
    Static_LoadTxtFromDic(at("new/pairs"), pairs);
    EXPECT_THAT(pairs, ElementsAre(Pair("a", "1"), Pair("", "万"), Pair("odd", "")));
    Static_PrintTxt(at("keys"), pairs, true, false);
    EXPECT_EQ(folder.read("keys.txt"), "数据长度__[3]__\na\n\nodd\n");
}

TEST_F(CommonFilesTest, ACopyNeverCostsTheTarget) {
    EXPECT_THROW(Static_MoveFile(at("missing"), at("data/notes")), Error);
    // Source and target are one file spelled in two ways. Its text must survive, as opening the
    // target for writing first would empty the source.
    Static_MoveFile(at("data/notes"), at("data/sub/../notes"));
    EXPECT_EQ(folder.read("data/notes"), "data/notes");
    Static_MoveFile(at("data/notes"), at("new/notes"));
    // The source can still be compared afterwards: the call copies and leaves the original in
    // place.
    EXPECT_TRUE(Static_CompareFile(at("data/notes"), at("new/notes")));
    EXPECT_FALSE(Static_CompareFile(at("data/notes"), at("data/a.png")));
}

TEST_F(CommonFilesTest, FoldersAreCopiedAnywhereButIntoThemselves) {
    const TextList before = namesIn("data");
    for (const char* inside : {"data", "data/", "data/new", "other/../data/sub"}) {
        EXPECT_THROW(FileHelper::CopyDirectory(at("data"), at(inside)), Error) << inside;
    }
    // "data2" begins with the same letters as "data" but is not inside it, so a plain comparison
    // of text prefixes would wrongly refuse it.
    FileHelper::CopyDirectory(at("data"), at("data2"));
    EXPECT_EQ(namesIn("data"), before);
    EXPECT_EQ(namesIn("data2"), before);

    OrderedMap<std::string, bool> made;
    // The two calls share one record of what was made, which ends with two entries. The dot in the
    // target folder's name must not be taken for a file extension.
    FileHelper::CopyDirectoryAndSuffix(at("data"), at("v1.0"), ".png", &made, ".bytes", "", "/data/old/");
    FileHelper::CopyDirectoryAndSuffix(at("data"), at("v1.0"), "", &made, ".bytes", "/data/notes");
    EXPECT_THAT(namesIn("v1.0"), ElementsAre("a.bytes", "notes.bytes"));
    EXPECT_EQ(made.count(), 2);
}

TEST_F(CommonFilesTest, DeletingStaysInsideItsFolder) {
    // The files inside "old" and "sub" stay: just the folder's own files are looked at.
    FileHelper::DeleteFilesExcept(at("data"), ".meta");
    EXPECT_THAT(namesIn("data"), ElementsAre("c.png", "b.jpg", "a.png.meta", "old", "sub"));
    // The link points out of the folder being deleted. Removing it must not follow it and take
    // c.png in "old" along.
    std::filesystem::create_directory_symlink(at("data/old"), at("data/sub/link"));
    DeleteDir(at("data/sub"));
    EXPECT_THAT(namesIn("data"), ElementsAre("c.png", "a.png.meta", "old"));
    // The folder is emptied but remains itself.
    Static_DeleteFolder(at("data"));
    EXPECT_THAT(namesIn(""), ElementsAre("data"));
}

}  // namespace
}  // namespace game::Commonfun
