/*
 * Checks how a menu's item count is read from INI text, and how item keys and type words are
 * spelled. The count cases go through IniImage::parse and then menuItemCount; the key and word
 * cases call the schema functions directly, with no file involved.
 */
#include "MenuSchema.h"

#include <gtest/gtest.h>

#include <string>

namespace zum {
namespace {

// One rule for both programs: the front end's grid and the editor's item list.
TEST(MenuSchema, ItemCountIsClampedToTheMenuLimit) {
    const std::string cap = std::to_string(kMaxMenuItems);
    const struct {
        std::string line;
        std::int32_t count;
    } cases[] = {
        {"", 0},
        {"NumItems=-1", 0},
        {"NumItems=-2147483648", 0},
        {"NumItems=0", 0},
        {"NumItems=12", 12},
        {"numitems=$1F", 31},
        {"NumItems=" + cap, kMaxMenuItems},
        {"NumItems=" + std::to_string(kMaxMenuItems + 1), kMaxMenuItems},
        {"NumItems=2147483647", kMaxMenuItems},
        {"NumItems=lots", 0},
        {"NumItems=12 items", 0},
    };
    // The line stands under [Main] alone, so "Other" must count 0 items even when the line is a
    // good one. Text that is not wholly a number counts as 0 too, as in "12 items", while "$1F" is
    // hexadecimal: 16 + 15 = 31.
    for (const auto& c : cases) {
        const IniImage file = IniImage::parse("[Main]\n" + c.line + "\n");
        EXPECT_EQ(menuItemCount(file, "Main"), c.count) << c.line;
        EXPECT_EQ(menuItemCount(file, "Other"), 0) << c.line;
    }
}

TEST(MenuSchema, ItemKeysAndTypeWords) {
    EXPECT_EQ(itemKey(1, ItemField::Name), "Item1Name");
    EXPECT_EQ(itemKey(100000, ItemField::Exe), "Item100000EXE");
    EXPECT_EQ(itemKey(7, ItemField::ParamsOrder), "Item7ParamsOrder");

    const struct {
        const char* word;
        std::optional<ItemType> type;
    } cases[] = {{"MENU", ItemType::Menu},
                 {"LIST", ItemType::List},
                 {"LAUNCHER", ItemType::Launcher},
                 {"SHUTDOWN", ItemType::Shutdown},
                 {"REBOOT", ItemType::Reboot},
                 {"QUIT", ItemType::Quit},
                 {"Quit", std::nullopt},
                 {"MENU ", std::nullopt},
                 {"", std::nullopt}};
    // Words match exactly, case and trailing blanks included. A word that has a type must also
    // come back from typeWord unchanged, which keeps the two directions in step.
    for (const auto& c : cases) {
        EXPECT_EQ(itemTypeOfWord(c.word), c.type) << c.word;
        if (c.type) {
            EXPECT_EQ(typeWord(*c.type), c.word);
        }
    }
}

}  // namespace
}  // namespace zum
