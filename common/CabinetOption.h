#pragma once
// The suite's one command-line option: "--cabinet DIR" names the cabinet folder, the folder
// that holds ZumTV.ini, Menu.ini and Themes, in place of the program's own folder (ZumFE) or
// the current folder (ZumJoy, ZumConf). Installed programs need it: their own folder is
// read-only and shared by every user.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zum {

// The exit status of a program refused at start for its arguments.
inline constexpr int kBadArgumentsExit = 2;

enum class OtherArguments {
    Refused,  // the program takes no other argument
    Kept,     // left to the toolkit, which reads its own options (Qt's -platform, …)
};

struct CabinetOption {
    std::optional<std::filesystem::path> folder;  // absolute and normal; none: not given
    std::string error;                            // why the program must not start
};

// Finds "--cabinet DIR" or "--cabinet=DIR" among the arguments after the program name. A
// relative DIR is taken from the current folder. DIR must be a folder the program can list
// and enter: a missing folder, a file or an unreadable folder is an error, never a quiet
// return to the default folder.
CabinetOption readCabinetOption(int argc, const char* const* argv, OtherArguments others);

// A program's first step: reads the option and, when a folder is named, makes it the
// working directory. Returns the folder (an empty path when none was named), or nothing
// after writing "<program>: <reason>" and the usage to standard error; the program then
// ends with kBadArgumentsExit.
std::optional<std::filesystem::path> enterCabinetFolder(std::string_view program, int argc,
                                                        const char* const* argv,
                                                        OtherArguments others);

}  // namespace zum
