/*
 * Resolves and loads the settings file anew for each operation, keeping only folder and spelling.
 */
#include "SettingsFile.h"

#include "FileNames.h"

namespace zum {

SettingsFile::SettingsFile(std::filesystem::path folder, std::string_view spelling)
    : folder_(std::move(folder)), spelling_(spelling) {}

std::filesystem::path SettingsFile::path() const {
    return resolveFileName(spelling_, folder_);
}

IniImage SettingsFile::read() const {
    return IniImage::load(path());
}

void SettingsFile::update(const std::function<void(IniImage&)>& change) const {
    // Resolved once so that load and save use one path; if `change` throws, nothing is saved.
    const std::filesystem::path file = path();
    IniImage image = IniImage::loadToReplace(file);
    change(image);
    image.save(file);
}

}  // namespace zum
