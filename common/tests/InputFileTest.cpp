// Opening files for reading: only regular files, and never a wait in the open.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "AtomicFile.h"
#include "IniFileSize.h"
#include "IniImage.h"
#include "InputFile.h"
#include "TempFolder.h"

namespace zum {
namespace {

namespace fs = std::filesystem;
using Failure = InputFile::Failure;

TEST(InputFile, OnlyRegularFilesOpenAndNothingWaits) {
    test::TempFolder dir;
    dir.write("ZumTV.ini", "[ZumFE]\r\nTheme=Dark\r\n");
    dir.folder("Themes");
    // A FIFO without a writer: a blocking open would wait for ever.
    ASSERT_EQ(mkfifo((dir.path / "Menu.ini").c_str(), 0600), 0);
    const struct {
        fs::path file;
        Failure failure;
    } cases[] = {
        {dir.path / "ZumTV.ini", Failure::None},
        {dir.path / "Missing.ini", Failure::Missing},
        {dir.path / "ZumTV.ini/below", Failure::Missing},
        {dir.path / "Themes", Failure::NotRegular},
        {dir.path / "Menu.ini", Failure::NotRegular},
        {"/dev/null", Failure::NotRegular},
    };
    for (const auto& c : cases) {
        const InputFile in(c.file);
        EXPECT_EQ(in.isOpen(), c.failure == Failure::None) << c.file;
        EXPECT_EQ(in.failure(), c.failure) << c.file;
    }
    // The readers of the INI files go through it: the FIFO reads as a missing file.
    EXPECT_TRUE(IniImage::load(dir.path / "Menu.ini").sectionNames().empty());
    EXPECT_EQ(IniImage::load(dir.path / "ZumTV.ini").readString("zumfe", "theme", ""), "Dark");
}

TEST(InputFile, ReadsFromAnOffsetAndUpToALimit) {
    test::TempFolder dir;
    InputFile in(dir.write("data", "0123456789"));
    ASSERT_TRUE(in.isOpen());
    EXPECT_EQ(in.size(), 10u);
    std::string bytes;
    ASSERT_TRUE(in.read(bytes, 4));
    EXPECT_EQ(bytes, "0123");
    ASSERT_TRUE(in.read(bytes, 100));
    EXPECT_EQ(bytes, "0123456789");
    char part[8] = {};
    EXPECT_EQ(in.readAt(7, part, sizeof part), 3u);
    EXPECT_EQ(std::string(part, 3), "789");
    EXPECT_EQ(in.readAt(50, part, sizeof part), 0u);

    // The open file is what is read, whatever takes its name afterwards.
    dir.write("other", "replaced");
    fs::rename(dir.path / "other", dir.path / "data");
    ASSERT_TRUE(in.read(bytes, 100));
    EXPECT_EQ(bytes, "0123456789");

    const InputFile moved = std::move(in);
    EXPECT_TRUE(moved.isOpen());
    EXPECT_FALSE(in.isOpen());
    EXPECT_FALSE(in.readAt(0, part, 1).has_value());
}

// A settings or menu file past any cabinet's size is refused before it is read, and told
// with its size; one at the cap is read whole. The files are sparse: nothing is written.
TEST(IniFileSize, AFilePastTheCapIsRefusedUnreadAndToldWithItsSize) {
    test::TempFolder dir;
    const std::string head = "[Main]\r\nNumItems=2\r\n";
    ASSERT_EQ(mkfifo((dir.path / "fifo.ini").c_str(), 0600), 0);
    const std::string cap = "; a cabinet's INI file has at most 33,554,432 (32 MiB)";
    const struct {
        const char* what;
        fs::path file;
        bool read;
        std::string reason;  // why readFileToReplace refuses it
        bool told;           // by IniImage::load, which passes over other failures silently
    } cases[] = {
        {"at the cap", dir.sparse("at.ini", kMaxIniFileBytes, head), true, "", false},
        {"one byte past", dir.sparse("past.ini", kMaxIniFileBytes + 1, head), false,
         "it is 33,554,433 bytes" + cap, true},
        {"3 GiB", dir.sparse("huge.ini", std::uint64_t{3} << 30, head), false,
         "it is 3,221,225,472 bytes" + cap, true},
        // Its size cannot be told, so it is not read at all (and the open does not wait).
        {"a FIFO", dir.path / "fifo.ini", false, "is a FIFO, not a regular file", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string told;
        const IniImage image = IniImage::load(c.file, &told);
        EXPECT_EQ(image.readInteger("Main", "NumItems", 0), c.read ? 2 : 0);
        EXPECT_EQ(told, c.told ? "Cannot open file " + c.file.string() + ": " + c.reason : "");

        std::string bytes;
        std::string why;
        EXPECT_EQ(readFileToReplace(c.file, bytes, &why), c.read);
        EXPECT_EQ(why, c.reason);
        EXPECT_EQ(bytes.size(), c.read ? kMaxIniFileBytes : 0u);
        bytes.clear();
        EXPECT_EQ(readWholeFile(c.file, bytes), c.read);
        EXPECT_EQ(bytes.size(), c.read ? kMaxIniFileBytes : 0u);
    }
}

}  // namespace
}  // namespace zum
