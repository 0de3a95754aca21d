/*
 * Maps stored names with either separator onto the real file system. A name is cut into
 * components, and each is looked up in the folder built so far, so the path grows from the left
 * and every match depends on the ones before it. The other two helpers work on text alone and
 * never touch the disk.
 */
#include "FileNames.h"

#include <system_error>
#include <vector>

#include "CaseInsensitive.h"

namespace zum {

namespace fs = std::filesystem;

namespace {
constexpr bool isSeparator(char c) {
    return c == '\\' || c == '/';
}

// The entry of `dir` that matches `component` without regard to case: the exact spelling
// when it exists, otherwise the first match in name order, so the choice is stable.
std::string matchComponent(const fs::path& dir, const std::string& component) {
    std::error_code ec;
    // An exact hit avoids listing the folder.
    if (fs::exists(dir / component, ec)) return component;
    std::string best;
    // A folder that cannot be listed ends the loop at once and counts as having no match.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (equalsIgnoreCase(name, component) && (best.empty() || name < best)) best = name;
    }
    return best;
}
}  // namespace

fs::path resolveFileName(std::string_view name, const fs::path& base) {
    fs::path result = (!name.empty() && isSeparator(name.front())) ? fs::path("/") : base;
    std::vector<std::string> parts;
    std::string part;
    for (char c : name) {
        if (isSeparator(c)) {
            // Empty parts are skipped, so "a//b" and "a\b\" give the same components as "a/b"
            // would, without a trailing empty one.
            if (!part.empty()) parts.push_back(std::move(part));
            // A moved-from string has no specified content, so it is cleared before reuse.
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(std::move(part));

    bool matching = true;
    for (const std::string& p : parts) {
        // These are appended as they stand: they need no spelling match, and the path is not
        // normalised.
        if (p == "." || p == "..") {
            result /= p;
            continue;
        }
        if (matching) {
            std::string found = matchComponent(result, p);
            if (found.empty()) {
                // Below a missing component nothing can be found, so the remaining parts are
                // appended without a search.
                matching = false;
                result /= p;
            } else {
                result /= found;
            }
        } else {
            result /= p;
        }
    }
    return result;
}

std::string fileNamePart(std::string_view name) {
    // "C:\Games\a.zip" gives "a.zip"; a name that ends in a separator gives an empty string.
    const auto last = name.find_last_of("\\/:");
    return std::string(last == std::string_view::npos ? name : name.substr(last + 1));
}

std::string nativeSeparators(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c == '\\') c = '/';
    }
    return out;
}

}  // namespace zum
