// LAUNCHER and LIST items of a temporary cabinet start the recording program for real
// (posix_spawn), with wait on and off: the record shows the argv and working directory.
#include <gtest/gtest.h>

#include <optional>

#include "ActionsTestSupport.h"
#include "FrontendFolderList.h"
#include "FrontendItemActions.h"
#include "FrontendTestSupport.h"
#include "KeyCode.h"
#include "LaunchTestSupport.h"
#include "Navigation.h"
#include "posix_spawn_launcher.h"

namespace zum {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;
using launchtest::awaitRecording;
using launchtest::copyRecorder;
using launchtest::HoldGate;
using launchtest::Recording;
using launchtest::ScopedEnv;

class RealLaunchTest : public ::testing::Test {
  protected:
    RealLaunchTest() {
        state.layout.Columns = 2;
        state.keys = {38, vk::Down, 37, 39, vk::Return, 27};
        state.currentMenu = "Main";
        copyRecorder(cabinet, "Programs/Rec Order/recorder");
        cabinet.write("Roms/a.rom");
        cabinet.write("Roms/It's \"b\" 2.rom");
        cabinet.write("Roms/-c.rom");
        state.menuFile = MenuFile(
            IniImage::parse("[Main]\nNumItems=2\n"
                            "Item1Type=LAUNCHER\nItem1EXE=programs\\rec order\\RECORDER\n"
                            "Item1Params=-v \"two words\" tail\\\n"
                            "Item2Type=LIST\nItem2Path=roms\nItem2EXE=Programs/Rec Order/recorder\n"
                            "Item2Params=--fullscreen\nItem2UseQuote=1\n"));
    }
    void press(KeyCode key) { handleKey(state, key, actions, folderList, messages); }
    void waitLine(bool wait) {
        // The menu's items get their wait flag from here.
        IniImage image = state.menuFile.image();
        image.writeBool("Main", "Item1Wait", wait);
        image.writeBool("Main", "Item2Wait", wait);
        state.menuFile = MenuFile(image);
    }
    std::string recorder() const {
        return (cabinetFolder / "Programs/Rec Order/recorder").string();
    }

    launchtest::TempFolder cabinet;
    // The front end's folder is the real one, as the program sees it.
    fs::path cabinetFolder = fs::canonical(cabinet.path);
    fs::path record = cabinet.path / "record";
    FrontendState state;
    test::FakeTimer timer;
    std::unique_ptr<ProcessLauncher> launcher = makePosixSpawnLauncher();
    test::FakePower power;
    test::FakeControl control;
    test::MessageList messages;
    FrontendItemActions actions{cabinetFolder, *launcher, power, timer, control};
    FrontendFolderList folderList{cabinetFolder, *launcher, timer, control};
};

TEST_F(RealLaunchTest, ItemsStartTheRecorderWithExactArgvAndFolder) {
    const std::string roms = (cabinetFolder / "Roms").string();
    struct Case {
        int item;   // 1: the launcher, 2: the list
        int downs;  // in the list
        Names args;
    };
    const Case cases[] = {
        {1, 0, {"-v", "two words", "tail\\"}},
        // The list is sorted: "-c.rom", "a.rom", "It's "b" 2.rom".
        {2, 0, {roms + "/-c.rom", "--fullscreen"}},
        {2, 2, {roms + "/It's \"b\" 2.rom", "--fullscreen"}},
    };
    const fs::path frontEndWorkingDirectory = fs::current_path();
    for (const bool wait : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "item " << c.item << " wait " << wait);
            fs::remove(record);
            waitLine(wait);
            ScopedEnv file("ZUM_RECORD_FILE", record.string());
            // Without wait the program is held until the test has looked.
            std::optional<HoldGate> gate;
            if (!wait) gate.emplace(cabinet);
            state.folderListMode = false;
            state.gridCursor = c.item - 1;
            const int focus = control.focusTaken;
            press(vk::Return);
            if (c.item == 2) {
                ASSERT_TRUE(state.folderListMode);
                for (int i = 0; i < c.downs; ++i) press(vk::Down);
                press(vk::Return);
            }
            ASSERT_TRUE(messages.messages.empty()) << messages.messages.front();
            // With wait the program has ended by the return: its record is complete.
            EXPECT_EQ(fs::exists(record), wait);
            if (gate) gate->release();
            EXPECT_EQ(control.focusTaken - focus, wait ? 1 : 0);
            EXPECT_TRUE(timer.running);
            const Recording r = awaitRecording(record);
            ASSERT_TRUE(r.complete);
            Names expected{recorder()};
            expected.insert(expected.end(), c.args.begin(), c.args.end());
            EXPECT_EQ(r.argv, expected);
            EXPECT_EQ(r.cwd, (cabinetFolder / "Programs/Rec Order").string());
            for (const std::string& fd : r.fds) EXPECT_LT(std::stoi(fd), 3) << "inherited " << fd;
        }
    }
    // The programs got their folder in the spawn; the front end stayed where it was.
    EXPECT_EQ(fs::current_path(), frontEndWorkingDirectory);
}

}  // namespace
}  // namespace zum
