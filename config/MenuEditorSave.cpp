#include "MenuEditorSave.h"

#include <new>
#include <unordered_set>

#include "AtomicFile.h"
#include "CaseInsensitive.h"
#include "Error.h"
#include "FileNames.h"
#include "IniFileSize.h"
#include "InputFile.h"
#include "MenuEditorItem.h"
#include "SuiteFiles.h"

namespace zum {

namespace {
using NameSet = std::unordered_set<std::string_view, CaseInsensitiveHash, CaseInsensitiveEqual>;

// The menus that the saved items link to: an empty one among them is still written, so
// that the link does not point at nothing and the menu is listed at the next start.
std::unordered_set<std::string, CaseInsensitiveHash, CaseInsensitiveEqual> linkedMenus(
    const IniImage& workingCopy, const std::vector<std::string>& menus) {
    std::unordered_set<std::string, CaseInsensitiveHash, CaseInsensitiveEqual> linked;
    NameSet seen;
    for (const std::string& menu : menus) {
        if (!seen.insert(menu).second) continue;
        const std::int32_t count = menuItemCount(workingCopy, menu);
        for (std::int32_t n = 1; n <= count; ++n) {
            if (const auto link = workingCopy.find(menu, itemKey(n, ItemField::Link));
                link && !link->empty())
                linked.emplace(*link);
        }
    }
    return linked;
}
}  // namespace

std::string menuFileText(const IniImage& workingCopy, const std::vector<std::string>& menus) {
    std::string out;
    const auto linked = linkedMenus(workingCopy, menus);
    // Key-by-key writes put a name listed twice into the section its first write made.
    NameSet written;
    std::string key;
    for (const std::string& menu : menus) {
        if (!written.insert(menu).second) continue;
        const std::int32_t count = menuItemCount(workingCopy, menu);
        if (count <= 0 && !linked.contains(menu)) continue;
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
    const std::filesystem::path file = resolveFileName(kMenuFile, cabinetFolder);
    const std::string message = formatMessage("Unable to write to %s", file.string());
    // A file too large to be a menu file was never read into the working copy: what it
    // holds would be lost unseen.
    if (const InputFile existing(file); existing.isOpen() && existing.size() > kMaxIniFileBytes)
        throw Error(withReason(message, tooLargeForIniFile(existing.size())));
    std::string text;
    try {
        text = menuFileText(workingCopy, menus);
    } catch (const std::bad_alloc&) {  // a damaged file with vast menus
        throw Error(withReason(message, "not enough memory"));
    }
    const std::string why = replaceFileAtomically(file, text);
    if (!why.empty()) throw Error(withReason(message, why));
}

}  // namespace zum
