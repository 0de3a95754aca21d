#pragma once
// The picture file behind the editor's icon preview: ".\Themes\" + theme + "\" + icon,
// accepted when the front end could show it (a Windows bitmap, judged by its content).
#include <filesystem>
#include <string>
#include <string_view>

namespace zum {

// The name as the stored files spell it; messages show it so.
std::string previewPictureName(std::string_view theme, std::string_view icon);

// The bytes of the picture, read from below the cabinet folder. Raises the loader's message:
// "Unknown picture file extension (.%s)" for a name that is not a bitmap's (and the path
// with "the name has no extension" for one without), "Cannot open file %s" with the path
// and the system's reason for a file that is missing or cannot be read, and "Cannot load
// the picture %s:" with the reason for a damaged bitmap.
// The folder of `theme` below the cabinet folder, where the icon browser opens.
std::filesystem::path themeFolderPath(const std::filesystem::path& cabinetFolder,
                                      std::string_view theme);

// The icon name stored for the file `chosen`: its path from `themeFolder`, with the stored
// files' "\" between folders ("games.bmp", "small\games.bmp", "..\Other\games.bmp").
std::string iconNameFor(const std::filesystem::path& themeFolder,
                        const std::filesystem::path& chosen);

std::string readPreviewPicture(const std::filesystem::path& cabinetFolder, std::string_view theme,
                               std::string_view icon);

}  // namespace zum
