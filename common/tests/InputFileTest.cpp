// Opening files for reading: only regular files, and never a wait in the open.
#include <gtest/gtest.h>
#include <sys/stat.h>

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

}  // namespace
}  // namespace zum
