// The folder list: file list, scrolling, start arguments and the list's geometry.
#include "FolderList.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <set>

#include "CommandLine.h"
#include "LaunchTestSupport.h"

namespace zum {
namespace {

using launchtest::TempFolder;
using Names = std::vector<std::string>;
namespace fs = std::filesystem;

// A folder and a link to a folder are left out, while a link to a file is listed under the link's
// own name. The expected order compares bytes after a-z are raised to A-Z, so "b.zip" comes before
// "bad\xff.rom" because "." (0x2E) is below "A" (0x41). "A.zip" and "a.zip" are equal that way,
// and their own bytes then put the capital first.
TEST(FolderList, ListsFilesOnlySortedWithoutRegardToCase) {
    TempFolder t;
    for (const char* name : {"b.zip", "A.zip", "c.ZIP", ".hidden", "_x", "a.zip", "Zed", "10.bin",
                             "-dash", "with blank.rom", "new\nline", "bad\xff.rom"}) {
        t.write(std::string("Roms/") + name, "x");
    }
    t.folder("Roms/Sub folder");
    t.folder("Roms/.hidden folder");
    fs::create_directory_symlink(t.path / "Roms/Sub folder", t.path / "Roms/link to folder");
    fs::create_symlink(t.path / "Roms/b.zip", t.path / "Roms/link to file");

    const FolderListing l = listFolder("Roms", t.path);
    EXPECT_FALSE(l.placeholder);
    EXPECT_EQ(l.folder, t.path / "Roms");
    // As Windows lists a folder: by upper-case letters, so "_" comes after "Z".
    EXPECT_EQ(l.files,
              (Names{"-dash", ".hidden", "10.bin", "A.zip", "a.zip", "b.zip", "bad\xff.rom",
                     "c.ZIP", "link to file", "new\nline", "with blank.rom", "Zed", "_x"}));
}

TEST(FolderList, OrderOfManySimilarNames) {
    // Long shared beginnings, case changes early and late, bytes above 127.
    TempFolder t;
    std::mt19937 random(11);
    // "[" and "_" lie between the upper-case and the lower-case letters, so sorting by lower-case
    // letters would put them on the other side of the letters and fail here. The byte 0xE9 must
    // sort above ASCII, which a comparison of signed chars would get wrong.
    const std::string alphabet = "aAbB_[z.Z\xe9 0";
    std::set<std::string> made;
    for (int i = 0; i < 400; ++i) {
        std::string name = i % 2 ? "Super Mario World " : "super mario world ";
        const int length = 1 + int(random() % 14);
        for (int k = 0; k < length; ++k) name += alphabet[random() % alphabet.size()];
        // The random endings can repeat, and a second write of the same name adds no file. The set
        // skips such repeats, so its size is the number of files to expect.
        if (made.insert(name).second) t.write("Roms/" + name, "x");
    }
    const Names files = listFolder("Roms", t.path).files;
    ASSERT_EQ(files.size(), made.size());
    auto upper = [](std::string s) {
        for (char& c : s) {
            if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
        }
        return s;
    };
    for (std::size_t i = 1; i < files.size(); ++i) {
        const std::string a = upper(files[i - 1]), b = upper(files[i]);
        // The strict comparison of the original bytes settles names that differ in case alone, so
        // two such names have one fixed order. It also fails if a name is listed twice.
        ASSERT_TRUE(a < b || (a == b && files[i - 1] < files[i]))
            << files[i - 1] << " | " << files[i];
    }
}

TEST(FolderList, ResolvesThePathAgainstTheFrontEndFolderInAnyCase) {
    TempFolder t;
    t.write("Games/Roms/one.zip");
    // Kept to check at the end that resolving a path did not change the working directory of the
    // process.
    const fs::path before = fs::current_path();
    for (const char* path : {"Games\\Roms", "games/roms", "GAMES\\ROMS\\", "./Games/Roms"}) {
        const FolderListing l = listFolder(path, t.path);
        EXPECT_EQ(l.files, Names{"one.zip"}) << path;
        // The folder may come back in another spelling, such as with a separator at its end, so
        // the test asks whether both paths are the same folder instead of comparing their text.
        EXPECT_TRUE(fs::equivalent(l.folder, t.path / "Games/Roms")) << path;
    }
    // An absolute path stands by itself: the base folder "/nowhere" plays no part.
    const FolderListing absolute = listFolder((t.path / "Games/Roms").string(), "/nowhere");
    EXPECT_EQ(absolute.files, Names{"one.zip"});
    EXPECT_EQ(fs::current_path(), before);
}

TEST(FolderList, AnythingButAReadableFolderGivesThePlaceholderAlone) {
    TempFolder t;
    t.write("file.txt", "x");
    t.folder("Empty");
    t.folder("OnlyFolders/A");
    // The base folder itself holds "file.txt", so the empty path would list that file if it were
    // taken as the base folder. It has to give the placeholder instead.
    for (const char* path : {"", "Missing", "file.txt", "Empty", "OnlyFolders"}) {
        const FolderListing l = listFolder(path, t.path);
        EXPECT_EQ(l.files, Names{std::string(kNoFilesLine)}) << path;
        EXPECT_TRUE(l.placeholder) << path;
    }
    EXPECT_EQ(kNoFilesLine, "No files founds...");

    // A real file of that name is a file like any other.
    t.write("Odd/No files founds...");
    // Callers must go by the flag and not by the text, since a real file can carry the same name
    // as the placeholder line.
    EXPECT_FALSE(listFolder("Odd", t.path).placeholder);
}

// The child ends with 0 if the flag is set and the list has one line, with 1 if not, and with 3 if
// it could not give up root. The group is changed before the user, because after setuid the
// process may no longer change its group. _exit ends the child without running the destructors of
// the objects it has copied from the parent.
TEST(FolderList, AnUnreadableFolderGivesThePlaceholder) {
    TempFolder t;
    t.write("Locked/game.zip");
    fs::permissions(t.path / "Locked", fs::perms::none);
    const fs::path folder = t.path;
    // Root reads every folder: check as an unprivileged user in a child process.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
            const FolderListing l = listFolder("Locked", folder);
            _exit(l.placeholder && l.files.size() == 1 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// The result is the number of the last line, counted from 0, so 12 means thirteen lines fit. For
// height 480 and line height 16: (240 - 25) div 16 = 13, less 1 is 12. For height 80 the same sum
// gives 0 - 1, which is raised to 0. A line height of 0 must be caught before the division.
TEST(FolderList, VisibleLineCount) {
    EXPECT_EQ(visibleLineCount(480, 16), 12);
    EXPECT_EQ(visibleLineCount(600, 19), 13);  // (300 - 25) div 19 - 1
    EXPECT_EQ(visibleLineCount(1080, 22), 22);
    // Too low a window for one line, or no line height: still the highlighted line.
    EXPECT_EQ(visibleLineCount(80, 16), 0);
    EXPECT_EQ(visibleLineCount(20, 16), 0);
    EXPECT_EQ(visibleLineCount(480, 0), 0);
}

// Line of the highlight in the panel.
int line(const ListPosition& p) {
    return p.selection - p.top;
}

TEST(FolderList, ScrollsThirtyFilesUnderTheMiddleLine) {
    const int n = 30, v = visibleLineCount(480, 16);
    ASSERT_EQ(v, 12);
    ListPosition p;
    // Down from the top: the highlight moves through lines 0..6 ...
    for (int i = 1; i <= 6; ++i) {
        listStepDown(p, n, v);
        EXPECT_EQ(p.top, 0);
        EXPECT_EQ(p.selection, i);
    }
    // ... then the list scrolls with the highlight on line 6 until list top is 17 ...
    for (int top = 1; top <= 17; ++top) {
        // The selection is the list top plus 6 here, so this loop ends with file 23 selected, and
        // the six steps after it reach files 24 to 29.
        listStepDown(p, n, v);
        EXPECT_EQ(p.top, top);
        EXPECT_EQ(line(p), 6);
    }
    // ... then the highlight moves on to line 12, the last file.
    for (int l = 7; l <= 12; ++l) {
        listStepDown(p, n, v);
        EXPECT_EQ(p.top, 17);
        EXPECT_EQ(line(p), l);
    }
    EXPECT_EQ(p.selection, 29);
    // A step past the last file changes neither the selection nor the list top; there is no wrap
    // to the first file.
    listStepDown(p, n, v);
    EXPECT_EQ(p.selection, 29);
    EXPECT_EQ(p.top, 17);

    // Up from the end: back to line 6 with list top 17 ...
    for (int l = 11; l >= 6; --l) {
        listStepUp(p, n, v);
        EXPECT_EQ(p.top, 17);
        EXPECT_EQ(line(p), l);
    }
    // ... then the list scrolls back under line 6 until list top is 0 ...
    for (int top = 16; top >= 0; --top) {
        listStepUp(p, n, v);
        EXPECT_EQ(p.top, top);
        EXPECT_EQ(line(p), 6);
    }
    // ... and the highlight moves up to line 0.
    for (int l = 5; l >= 0; --l) {
        listStepUp(p, n, v);
        EXPECT_EQ(p.top, 0);
        EXPECT_EQ(line(p), l);
    }
    listStepUp(p, n, v);
    EXPECT_EQ(p.selection, 0);
    EXPECT_EQ(p.top, 0);
}

TEST(FolderList, TenFilesNeverScroll) {
    ListPosition p;
    for (int i = 0; i < 15; ++i) {
        listStepDown(p, 10, 12);
        EXPECT_EQ(p.top, 0);
    }
    EXPECT_EQ(p.selection, 9);
    for (int i = 0; i < 15; ++i) {
        listStepUp(p, 10, 12);
        EXPECT_EQ(p.top, 0);
    }
    EXPECT_EQ(p.selection, 0);
}

TEST(FolderList, RandomKeysKeepTheListInvariants) {
    std::mt19937 random(4);
    for (int v = 0; v <= 14; ++v) {
        // The count starts at 1 because a listing has at least the placeholder line. With v = 0
        // the checks below force the list top to equal the selection.
        for (int n = 1; n <= 40; ++n) {
            ListPosition p;
            for (int step = 0; step < 400; ++step) {
                const bool down = random() % 2 == 0;
                down ? listStepDown(p, n, v) : listStepUp(p, n, v);
                ASSERT_GE(p.selection, 0) << "n=" << n << " V=" << v << " step " << step;
                ASSERT_LT(p.selection, n) << "n=" << n << " V=" << v << " step " << step;
                ASSERT_GE(p.top, 0) << "n=" << n << " V=" << v << " step " << step;
                ASSERT_GE(line(p), 0) << "n=" << n << " V=" << v << " step " << step;
                ASSERT_LE(line(p), v) << "n=" << n << " V=" << v << " step " << step;
                if (n <= v) {
                    ASSERT_EQ(p.top, 0);
                }
            }
        }
    }
}

TEST(FolderList, FileArgumentAndItsOrder) {
    const fs::path roms = "/cab/Roms";
    struct Case {
        std::string entry;
        bool useQuote, paramsOrder;
        std::string params, arguments;
        Names argv;  // what the started program receives after its name
    };
    // In each expected text one blank joins the file and the params, even if the params are empty.
    // The name ending in a backslash needs that backslash doubled before the closing quote.
    // Otherwise the pair would read as a literal quote, and " -x" would become part of the file
    // name.
    const std::vector<Case> cases = {
        {"Game One.zip",
         true,
         false,
         "-f",
         "\"/cab/Roms/Game One.zip\" -f",
         {"/cab/Roms/Game One.zip", "-f"}},
        {"Game One.zip",
         true,
         true,
         "-f",
         "-f \"/cab/Roms/Game One.zip\"",
         {"-f", "/cab/Roms/Game One.zip"}},
        // Without usequote a blank splits the name, as configured.
        {"Game One.zip",
         false,
         false,
         "-f",
         "/cab/Roms/Game One.zip -f",
         {"/cab/Roms/Game", "One.zip", "-f"}},
        // Empty params still get their blank.
        {"a.zip", false, false, "", "/cab/Roms/a.zip ", {"/cab/Roms/a.zip"}},
        {"a.zip", false, true, "", " /cab/Roms/a.zip", {"/cab/Roms/a.zip"}},
        // Params are passed as written.
        {"a.zip",
         false,
         true,
         "-L \"x y\\\\\" -v",
         "-L \"x y\\\\\" -v /cab/Roms/a.zip",
         {"-L", "x y\\", "-v", "/cab/Roms/a.zip"}},
        // Names Windows never has still reach the program as they are.
        {"say \"hi\".zip",
         true,
         false,
         "",
         "\"/cab/Roms/say \\\"hi\\\".zip\" ",
         {"/cab/Roms/say \"hi\".zip"}},
        {"q\"uote", false, false, "", "/cab/Roms/q\\\"uote ", {"/cab/Roms/q\"uote"}},
        {"back\\", true, false, "-x", "\"/cab/Roms/back\\\\\" -x", {"/cab/Roms/back\\", "-x"}},
        {"new\nline", true, false, "", "\"/cab/Roms/new\nline\" ", {"/cab/Roms/new\nline"}},
        {"-rf", false, false, "", "/cab/Roms/-rf ", {"/cab/Roms/-rf"}},
    };
    for (const Case& c : cases) {
        // The file argument is finished first, with its quotes escaped and the outer quotes added
        // if asked for. Joining it with the params then changes neither text. Splitting the result
        // shows what the started program receives.
        const std::string args =
            listArguments(c.params, fileArgument(roms, c.entry, c.useQuote), c.paramsOrder);
        EXPECT_EQ(args, c.arguments) << c.entry;
        EXPECT_EQ(splitArguments(args), c.argv) << c.entry;
    }
    // A folder that already ends in a slash gets no second one.
    EXPECT_EQ(fileArgument("/", "a.zip", false), "/a.zip");
}

TEST(FolderList, GeometryOfTheListScreen) {
    Names files;
    for (int i = 0; i < 30; ++i) files.push_back("file" + std::to_string(i));
    ListPosition p{20, 14};
    const ListMenuGeometry g = listMenuGeometry(640, 480, 16, files, p);
    EXPECT_EQ(g.visibleLines, 12);
    // The list panel runs from 25 to half the height, 240, with a margin of 25 at both sides: 640
    // - 25 = 615. The lower panel starts 25 below that, at 265, and ends 25 above the bottom, at
    // 455.
    EXPECT_EQ(g.listPanel, (ListRect{25, 25, 615, 240}));
    EXPECT_EQ(g.lowerPanel, (ListRect{20, 265, 620, 455}));
    ASSERT_EQ(g.lines.size(), 13u);
    for (int j = 0; j <= 12; ++j) {
        EXPECT_EQ(g.lines[std::size_t(j)], (ListText{30, 25 + 16 * j, files[std::size_t(14 + j)]}));
    }
    ASSERT_TRUE(g.selectionBar && g.selectedLine);
    // The bar covers exactly one line height: 25 + 6 * 16 = 121 to 137. The selected text starts
    // at the same height as the bar.
    EXPECT_EQ(*g.selectionBar, (ListRect{25, 25 + 6 * 16, 615, 25 + 7 * 16}));
    EXPECT_EQ(*g.selectedLine, (ListText{30, 121, "file20"}));

    // Fewer files than lines; names shown as text for the screen.
    const ListMenuGeometry few =
        listMenuGeometry(800, 600, 20, {"caf\xe9.rom", "new\nline", "ok"}, ListPosition{2, 0});
    // (300 - 25) div 20 - 1 = 12, yet three entries are produced, because lines without a file are
    // left out.
    EXPECT_EQ(few.visibleLines, 12);
    ASSERT_EQ(few.lines.size(), 3u);
    // The byte 0xE9 becomes the two UTF-8 bytes of the same letter, and a control character such
    // as the newline becomes "?". This changes the text on the screen, while the listing keeps the
    // real file name for the start.
    EXPECT_EQ(few.lines[0].text, "caf\xc3\xa9.rom");
    EXPECT_EQ(few.lines[1].text, "new?line");
    EXPECT_EQ(few.lines[2], (ListText{30, 65, "ok"}));
    EXPECT_EQ(*few.selectionBar, (ListRect{25, 65, 775, 85}));
    EXPECT_EQ(few.selectedLine->text, "ok");
}

}  // namespace
}  // namespace zum
