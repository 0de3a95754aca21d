#pragma once
// The settings file as ZumConf's windows use it: opened afresh as an image of the whole
// file for every read and every write, and saved at once, so that windows writing different
// sections never undo each other's keys. No image is kept between operations.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "IniImage.h"
#include "SuiteFiles.h"

namespace zum {

// Each window names the file in its own letter case; names are matched without regard to
// case, so the three are one file, and a file created anew takes its writer's spelling.
inline constexpr std::string_view kMainWindowSettingsName = kSettingsFile;
inline constexpr std::string_view kKeyDialogSettingsName = "zumTV.ini";
inline constexpr std::string_view kJoystickDialogSettingsName = "zumtv.ini";

class SettingsFile {
  public:
    // `folder` is the cabinet folder: the process's current folder in ZumConf itself.
    SettingsFile(std::filesystem::path folder, std::string_view spelling);

    IniImage read() const;
    // Loads the file, applies `change` and saves the whole image atomically. Raises
    // zum::Error "Cannot create file %s" when the file cannot be read or written; the file
    // on disk is then untouched.
    void update(const std::function<void(IniImage&)>& change) const;

    // The file as it is found now: an existing file under any spelling, else the writer's.
    std::filesystem::path path() const;

  private:
    std::filesystem::path folder_;
    std::string spelling_;
};

}  // namespace zum
