// The picture file behind the icon preview, and the loader's messages.
#include "MenuEditorPicture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "Error.h"
#include "MenuEditorBitmaps.h"
#include "TempFolder.h"

using zum::test::TempFolder;

namespace zum {
namespace {

// An unexpected success returns the empty string, which matches none of the messages expected
// below, so a picture that loads by mistake fails its case.
std::string messageOf(const TempFolder& cabinet, std::string_view theme, std::string_view icon) {
    try {
        readPreviewPicture(cabinet.path, theme, icon);
        return "";
    } catch (const Error& e) {
        return e.what();
    }
}

// The theme and icon names differ in case from the folders and files on disk, and use backslashes
// as separators. ".." steps out of the theme's folder into themes, and an empty theme name makes
// themes itself the starting folder.
TEST(MenuEditorPicture, FoundAsTheFrontEndWouldFindIt) {
    TempFolder cabinet;
    const std::string picture = test::plainBitmap(3, 2, 0x123456);
    cabinet.write("themes/blue/Games.bmp", picture);
    cabinet.write("themes/blue/sub/inner.bmp", picture);
    cabinet.write("themes/shared.bmp", picture);
    cabinet.write("themes/top.bmp", picture);
    const struct {
        const char* theme;
        const char* icon;
    } found[] = {{"Blue", "games.BMP"},
                 {"BLUE", "Sub\\inner.bmp"},
                 {"blue", "..\\shared.bmp"},
                 {"", "top.bmp"}};
    for (const auto& c : found) {
        // The whole content of the file comes back unchanged, headers included.
        EXPECT_EQ(readPreviewPicture(cabinet.path, c.theme, c.icon), picture) << c.icon;
    }
}

// A picture chosen with "..." is stored by its name from the theme's folder.
TEST(MenuEditorPicture, ChosenIconStoredFromTheThemeFolder) {
    namespace fs = std::filesystem;
    // The paths are only compared as names here, so no folder is created for them.
    const fs::path theme = fs::path("/cab") / "Themes" / "Blue";
    EXPECT_EQ(themeFolderPath("/cab", "Blue"), theme);
    const struct {
        fs::path chosen;
        std::string stored;
    } cases[] = {
        {theme / "games.bmp", "games.bmp"},
        {theme / "small" / "games.bmp", "small\\games.bmp"},
        {fs::path("/cab/Themes/Blue/./x/../games.bmp"), "games.bmp"},
        {fs::path("/cab/Themes/Other/games.bmp"), "..\\Other\\games.bmp"},
    };
    // The name is worked out after "." and "x/.." are resolved, and a picture of another theme is
    // reached through "..", always with backslashes.
    for (const auto& c : cases) EXPECT_EQ(iconNameFor(theme, c.chosen), c.stored) << c.chosen;
}

TEST(MenuEditorPicture, LoaderMessages) {
    TempFolder cabinet;
    // A 4 by 4 picture has rows of 12 bytes, so 54 header bytes plus 48 pixel bytes make 102.
    // Cutting at 60 keeps the headers whole and leaves 6 pixel bytes.
    cabinet.write("Themes/Blue/short.bmp", test::plainBitmap(4, 4, 0).substr(0, 60));
    cabinet.write("Themes/Blue/text.bmp", "not a picture at all");
    cabinet.write("Themes/Blue/empty.bmp", "");
    // The content is a valid bitmap, so the refusal can come from the extension alone.
    cabinet.write("Themes/Blue/photo.png", test::plainBitmap(4, 4, 0));
    std::filesystem::create_directories(cabinet.path / "Themes/Blue/folder.bmp");
    // A pipe would never end a read.
    ASSERT_EQ(::mkfifo((cabinet.path / "Themes/Blue/pipe.bmp").c_str(), 0600), 0);
    const std::string blue = (cabinet.path / "Themes" / "Blue").string() + "/";
    // No file called "noextension" exists, yet the message is about its name: the extension is
    // judged before a missing file is reported. In "dotted.name\file" the dot belongs to the
    // folder and gives the file no extension.
    const struct {
        const char* icon;
        std::string message;
    } cases[] = {
        {"missing.bmp", "Cannot open file " + blue + "missing.bmp: No such file or directory"},
        {"folder.bmp", "Cannot open file " + blue + "folder.bmp: Is a directory"},
        {"pipe.bmp", "Cannot open file " + blue + "pipe.bmp: is a FIFO, not a regular file"},
        {"photo.png", "Unknown picture file extension (.png)"},
        {"noextension",
         "Unknown picture file extension: " + blue + "noextension: the name has no extension"},
        {"dotted.name\\file",
         "Unknown picture file extension: " + blue + "dotted.name/file: the name has no extension"},
        {"short.bmp", "Cannot load the picture " + blue + "short.bmp: the file is truncated"},
        {"text.bmp",
         "Cannot load the picture " + blue + "text.bmp: it is not a Windows bitmap file"},
        {"empty.bmp", "Cannot load the picture " + blue + "empty.bmp: the file is empty"},
    };
    for (const auto& c : cases) EXPECT_EQ(messageOf(cabinet, "Blue", c.icon), c.message);
}

}  // namespace
}  // namespace zum
