#include "MenuEditorPicture.h"

#include <cerrno>
#include <cstring>

#include "AtomicFile.h"
#include "BitmapHeader.h"
#include "CaseInsensitive.h"
#include "Error.h"
#include "FileNames.h"
#include "InputFile.h"
#include "SuiteFiles.h"

namespace zum {

namespace fs = std::filesystem;

namespace {
// The largest bitmap a theme may hold: headers, a full palette and 32-bit pixels. A larger
// file is read no further; what a bitmap needs lies before that.
constexpr std::uintmax_t kMaxPictureBytes = kBitmapHeadBytes + 1024 + 4 * kMaxBitmapPixels;
}  // namespace

std::string previewPictureName(std::string_view theme, std::string_view icon) {
    std::string name = ".\\" + themeFolderName(theme);
    name += '\\';
    name += icon;
    return name;
}

fs::path themeFolderPath(const fs::path& cabinetFolder, std::string_view theme) {
    return resolveFileName(themeFolderName(theme), cabinetFolder).lexically_normal();
}

std::string iconNameFor(const fs::path& themeFolder, const fs::path& chosen) {
    std::string name;
    for (const fs::path& part :
         chosen.lexically_normal().lexically_relative(themeFolder.lexically_normal())) {
        if (!name.empty()) name += '\\';
        name += part.string();
    }
    return name;
}

std::string readPreviewPicture(const fs::path& cabinetFolder, std::string_view theme,
                               std::string_view icon) {
    const std::string name = previewPictureName(theme, icon);
    const fs::path path = resolveFileName(name, cabinetFolder).lexically_normal();
    const std::string file = fileNamePart(name);
    const auto dot = file.rfind('.');
    // The front end loads the theme's "*.bmp" files and nothing else.
    if (dot == std::string::npos) {
        throw Error(withReason(formatMessage("Unknown picture file extension: %s", path.string()),
                               "the name has no extension"));
    }
    const std::string extension = file.substr(dot + 1);
    if (!equalsIgnoreCase(extension, "bmp")) {
        throw Error(formatMessage("Unknown picture file extension (.%s)", extension));
    }

    // Opened without waiting and only as a regular file: a FIFO or folder under the name
    // would never end the read.
    const InputFile in(path);
    std::string bytes;
    if (!in.isOpen() || !in.read(bytes, kMaxPictureBytes)) {
        std::string why = whyUnreadable(path);
        if (why.empty())
            why = in.failure() == InputFile::Failure::Missing ? std::strerror(ENOENT)
                                                              : describe(in.failure());
        throw Error(withReason(formatMessage("Cannot open file %s", path.string()), why));
    }
    const std::uint64_t size = in.size();

    std::string reason;
    if (!checkBitmap(std::string_view(bytes).substr(0, kBitmapHeadBytes), size, reason)) {
        throw Error("Cannot load the picture " + path.string() + ": " + reason);
    }
    return bytes;
}

}  // namespace zum
