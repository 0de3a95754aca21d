#include "LaunchProgram.h"

#include "CommandLine.h"
#include "Error.h"
#include "FileNames.h"

namespace zum {

namespace fs = std::filesystem;

LaunchSettings readLaunchSettings(const MenuFile& menu, std::string_view menuName, int itemNumber) {
    LaunchSettings s;
    s.path = menu.path(menuName, itemNumber);
    s.exe = menu.exe(menuName, itemNumber);
    s.params = menu.params(menuName, itemNumber);
    s.paramsOrder = menu.paramsOrder(menuName, itemNumber);
    s.useQuote = menu.useQuote(menuName, itemNumber);
    s.wait = menu.wait(menuName, itemNumber);
    return s;
}

fs::path resolveStoredName(std::string_view name, const fs::path& frontEndFolder) {
    return resolveFileName(name, frontEndFolder);
}

bool isExistingFile(const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    return !ec && fs::exists(status) && !fs::is_directory(status);
}

fs::path programFolder(const fs::path& resolvedExe) {
    return resolvedExe.parent_path();
}

namespace {
// Names and command lines are C strings to the system: they end at a NUL byte.
std::string_view upToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

// What the user is told of a program name that names no existing file.
Error unableToFind(std::string_view exeName) {
    return Error(formatMessage("Unable to find application %s", fileNamePart(exeName)));
}
}  // namespace

bool LaunchProgram(std::string_view exeName, std::string_view params, int showMode, int waitMode,
                   ProcessLauncher& launcher, const fs::path& frontEndFolder) {
    exeName = upToNul(exeName);
    params = upToNul(params);
    const fs::path exe = resolveStoredName(exeName, frontEndFolder);
    if (exeName.empty() || !isExistingFile(exe)) throw unableToFind(exeName);
    std::string line = exe.string();
    line += ' ';
    line += params;

    // The line starts with the resolved program, so its prefixes are tested as they stand.
    const CommandLine parsed = parseCommandLine(line, [&](const std::string& name) {
        return isExistingFile(frontEndFolder / fs::path(name));
    });
    ProcessStart request;
    request.program = (frontEndFolder / fs::path(parsed.program)).string();
    request.argv.reserve(parsed.arguments.size() + 1);
    request.argv.push_back(parsed.program);
    request.argv.insert(request.argv.end(), parsed.arguments.begin(), parsed.arguments.end());
    request.workingDirectory = programFolder(exe);
    request.showMode = showMode;
    request.wait = waitMode == 1;
    launcher.start(request);
    return true;
}

bool runLauncherItem(const LaunchSettings& settings, const fs::path& frontEndFolder,
                     ProcessLauncher& launcher, RepaintTimer& timer) {
    // Checked before the timer stops: nothing is started, and the frame shows the message.
    const std::string_view exe = upToNul(settings.exe);
    if (exe.empty() || !isExistingFile(resolveStoredName(exe, frontEndFolder))) {
        throw unableToFind(exe);
    }
    RepaintPause pause(timer);
    LaunchProgram(settings.exe, settings.params, kShowWindow, settings.wait ? 1 : 0, launcher,
                  frontEndFolder);
    return true;
}

}  // namespace zum
