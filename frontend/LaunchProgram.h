#pragma once
// Starting programs from the front end: LaunchProgram and the LAUNCHER item.
//
// Every stored name (exe, path) is resolved against the front end's own folder, which the
// front end never leaves: the started program gets its own folder as working directory in
// the spawn instead. Names keep the stored format ("\" or "/", any letter case); what the
// started program receives uses "/".
#include <filesystem>
#include <string>
#include <string_view>

#include "LaunchSettings.h"
#include "MenuFile.h"
#include "ProcessLauncher.h"

namespace zum {

// The show-window value the front end always passes (SW_SHOW).
inline constexpr int kShowWindow = 5;

// Reads item `itemNumber` (1-based: grid cursor + 1) of `menuName`: path, exe, params,
// paramsorder, usequote and wait with the menu file's defaults (empty, false, true).
LaunchSettings readLaunchSettings(const MenuFile& menu, std::string_view menuName, int itemNumber);

// The repaint timer of the front end, switched off while a program is being started (and
// waited for) and on again afterwards, also when the start failed.
class RepaintTimer {
  public:
    virtual ~RepaintTimer() = default;
    virtual void stop() = 0;
    virtual void start() = 0;
};

// A stored name resolved against the front end's folder (`frontEndFolder` should be absolute).
std::filesystem::path resolveStoredName(std::string_view name,
                                        const std::filesystem::path& frontEndFolder);

// True when `file` names an existing file, following links; a folder does not count.
bool isExistingFile(const std::filesystem::path& file);

// The started program's working directory: the folder of the resolved program file.
std::filesystem::path programFolder(const std::filesystem::path& resolvedExe);

// Starts `exeName` (stored form, resolved against `frontEndFolder`) with `params`:
// - not an existing file: zum::Error "Unable to find application %s" with the file-name
//   part of `exeName` as written;
// - the command line is the resolved program, one blank and `params` as written (the
//   program not quoted; empty params leave the trailing blank), read as Windows would read
//   it (parseCommandLine) and started through `launcher` in the program's folder;
// - `waitMode` 1 returns only when the program has ended, 0 at once.
// Returns true when the program was started; a failure to start raises the launcher's
// "System Error" message. Both texts end at a NUL byte, as C strings do.
bool LaunchProgram(std::string_view exeName, std::string_view params, int showMode, int waitMode,
                   ProcessLauncher& launcher, const std::filesystem::path& frontEndFolder);

// The select key on a LAUNCHER item. An exe that names no existing file raises the error
// LaunchProgram gives for it ("Unable to find application %s"), starting nothing and
// leaving the timer alone: a dead button would leave the user guessing. Otherwise the
// timer goes off, LaunchProgram runs with wait mode 1 when settings.wait, the timer comes
// back on, and the result is true; errors of LaunchProgram pass through (the timer is on
// again by then). After a true result with settings.wait the program has ended: the front
// end takes the focus back.
bool runLauncherItem(const LaunchSettings& settings, const std::filesystem::path& frontEndFolder,
                     ProcessLauncher& launcher, RepaintTimer& timer);

// Holds the repaint timer off for one start.
class RepaintPause {
  public:
    explicit RepaintPause(RepaintTimer& timer) : timer_(timer) { timer_.stop(); }
    ~RepaintPause() { timer_.start(); }
    RepaintPause(const RepaintPause&) = delete;
    RepaintPause& operator=(const RepaintPause&) = delete;

  private:
    RepaintTimer& timer_;
};

}  // namespace zum
