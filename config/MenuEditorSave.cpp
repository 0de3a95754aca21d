#include "MenuEditorSave.h"

#include <new>
#include <unordered_set>

#include "AtomicFile.h"
#include "CaseInsensitive.h"
#include "Error.h"
#include "FileNames.h"
#include "MenuEditorItem.h"
#include "SuiteFiles.h"

namespace zum {

std::string menuFileText(const IniImage& workingCopy, const std::vector<std::string>& menus) {
    std::string out;
    // Key-by-key writes put a name listed twice into the section its first write made.
    std::unordered_set<std::string_view, CaseInsensitiveHash, CaseInsensitiveEqual> written;
    std::string key;
    for (const std::string& menu : menus) {
        if (!written.insert(menu).second) continue;
        const std::int32_t count = menuItemCount(workingCopy, menu);
        if (count <= 0) continue;
        out += '[';
        out += menu;
        out += "]\r\n";
        out += kNumItemsKey;
        out += '=';
        out += std::to_string(count);
        out += "\r\n";
        for (std::int32_t n = 1; n <= count; ++n) {
            for (const ItemFieldInfo& f : kItemFields) {
                key = itemKey(n, f.field);
                out += key;
                out += '=';
                if (f.flag) {
                    out += workingCopy.readBool(menu, key, f.defaultOn) ? '1' : '0';
                } else {
                    out += workingCopy.find(menu, key).value_or("");
                }
                out += "\r\n";
            }
        }
        out += "\r\n";
    }
    return out;
}

void saveMenuFile(const std::filesystem::path& cabinetFolder, const IniImage& workingCopy,
                  const std::vector<std::string>& menus) {
    const std::string shownName = ".\\" + std::string(kMenuFile);
    std::string text;
    try {
        text = menuFileText(workingCopy, menus);
    } catch (const std::bad_alloc&) {  // a damaged file with vast menus
        throw Error(formatMessage("Unable to write to %s", shownName));
    }
    if (!writeFileAtomically(resolveFileName(kMenuFile, cabinetFolder), text)) {
        throw Error(formatMessage("Unable to write to %s", shownName));
    }
}

}  // namespace zum
