/*
 * Builds small folder trees and compares the names and order listThemes() returns with a fixed
 * list. The last test touches no disk: it checks which bytes themeNameToStore() returns for a
 * shown name, given the known names. The tests share no state.
 */
#include "ThemeList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "TempFolder.h"

using zum::test::TempFolder;

namespace zum {
namespace {

namespace fs = std::filesystem;

TEST(ThemeList, FoldersOnlySortedWithoutRegardToCase) {
    TempFolder t;
    const fs::path themes = t.path / "themes";  // found under any spelling
    for (const char* name : {"Default", "zeta", "Arcade", "beta", "Beta2", ".hidden", "ZZ Top"})
        fs::create_directories(themes / name);
    t.write("themes/notes.txt", "a plain file");
    // The target does not exist, so Broken is left out; Linked leads to a folder and is listed
    // under the link's own name.
    fs::create_symlink(themes / "gone", themes / "Broken");
    fs::create_directory_symlink(themes / "Arcade", themes / "Linked");
    EXPECT_EQ(listThemes(t.path), (std::vector<std::string>{"Arcade", "beta", "Beta2", "Default",
                                                            "Linked", "zeta", "ZZ Top"}));
}

TEST(ThemeList, NoUsableThemesFolder) {
    TempFolder t;
    EXPECT_TRUE(listThemes(t.path).empty());
    t.write("Themes", "a file, not a folder");
    EXPECT_TRUE(listThemes(t.path).empty());
    EXPECT_TRUE(listThemes(t.path / "missing").empty());
}

TEST(ThemeList, ManyFolders) {
    TempFolder t;
    // Made from 1499 down to 1000, against the expected order; all have four digits, so text order
    // equals number order.
    for (int i = 499; i >= 0; --i)
        fs::create_directories(t.path / "Themes" / std::to_string(1000 + i));
    const std::vector<std::string> names = listThemes(t.path);
    ASSERT_EQ(names.size(), 500u);
    EXPECT_EQ(names.front(), "1000");
    EXPECT_EQ(names.back(), "1499");
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
}

TEST(ThemeList, ShownNamesGoBackAsTheirStoredBytes) {
    const std::vector<std::string> known = {"Caf\xE9", "Plain", "Gr\xC3\xBCn"};
    // E9 and the pair C3 A9 are the same letter, so the known name is found and its single byte
    // comes back.
    EXPECT_EQ(themeNameToStore("Caf\xC3\xA9", known), "Caf\xE9") << "Windows-1252 kept";
    EXPECT_EQ(themeNameToStore("Gr\xC3\xBCn", known), "Gr\xC3\xBCn");
    EXPECT_EQ(themeNameToStore("Plain", known), "Plain");
    // No known name matches, so the typed bytes come back unchanged.
    EXPECT_EQ(themeNameToStore("Typed \xC3\xA9", known), "Typed \xC3\xA9");
    EXPECT_EQ(themeNameToStore("", known), "");
}

}  // namespace
}  // namespace zum
