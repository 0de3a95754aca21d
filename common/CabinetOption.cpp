/*
 * Turns the command line into a checked cabinet folder and makes it the working directory. The
 * arguments are scanned first, then the one folder found is made absolute and probed, and the
 * process changes into it after both have succeeded. Problems travel as text in the result's error
 * field until enterCabinetFolder prints them, so reading the option alone has no side effect.
 */
#include "CabinetOption.h"

#include <cstdio>
#include <system_error>

namespace zum {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kOption = "--cabinet";

std::string quoted(const fs::path& p) {
    return "\"" + p.string() + "\"";
}

// Empty when the program can list the folder and enter it.
std::string folderProblem(const fs::path& folder) {
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    // Tested before ec, which may also be set for a missing folder and would give the vaguer
    // message.
    if (status.type() == fs::file_type::not_found)
        return "the cabinet folder " + quoted(folder) + " does not exist";
    if (ec) return "the cabinet folder " + quoted(folder) + " cannot be used: " + ec.message();
    if (status.type() != fs::file_type::directory)
        return "the cabinet " + quoted(folder) + " is not a folder";
    // Listing needs read permission, entering needs search permission ("dir/." is found
    // only through the folder).
    fs::directory_iterator listing(folder, ec);
    // Runs only when the listing could be opened, so that it does not overwrite the listing's
    // error.
    if (!ec) (void)fs::status(folder / ".", ec);
    if (ec) return "the cabinet folder " + quoted(folder) + " cannot be read: " + ec.message();
    return {};
}

fs::path absoluteFolder(const std::string& given) {
    std::error_code ec;
    fs::path folder = fs::absolute(given, ec).lexically_normal();
    // Without a usable current folder the path stays as it was given, and folderProblem judges it.
    if (ec) folder = fs::path(given).lexically_normal();
    // "a/b/" normalises to "a/b/"; the folder is "a/b".
    if (!folder.has_filename() && folder.has_parent_path() && folder != folder.root_path())
        folder = folder.parent_path();
    return folder;
}

}  // namespace

// Stops at the first bad argument. The folder itself is examined after the loop, so argument
// errors are reported ahead of folder errors.
CabinetOption readCabinetOption(int argc, const char* const* argv, OtherArguments others) {
    CabinetOption result;
    std::optional<std::string> given;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::optional<std::string> value;
        if (arg == kOption) {
            if (i + 1 >= argc) return {{}, std::string(kOption) + " needs a folder"};
            // Takes the next argument whatever it looks like, even one that starts with dashes,
            // and skips it in the loop.
            value = argv[++i];
        } else if (arg.size() > kOption.size() && arg.substr(0, kOption.size()) == kOption &&
                   arg[kOption.size()] == '=') {
            // Everything after the first "=" is the folder, so "--cabinet=a=b" names "a=b". A
            // longer word such as "--cabinets" does not get here.
            value = std::string(arg.substr(kOption.size() + 1));
        } else if (others == OtherArguments::Refused) {
            return {{}, "unknown argument \"" + std::string(arg) + "\""};
        } else {
            continue;
        }
        // A repeat is refused even when both name the same folder.
        if (given) return {{}, std::string(kOption) + " is given more than once"};
        if (value->empty()) return {{}, std::string(kOption) + " needs a folder"};
        given = std::move(value);
    }
    if (!given) return result;
    const fs::path folder = absoluteFolder(*given);
    result.error = folderProblem(folder);
    if (result.error.empty()) result.folder = folder;
    return result;
}

std::optional<fs::path> enterCabinetFolder(std::string_view program, int argc,
                                           const char* const* argv, OtherArguments others) {
    CabinetOption option = readCabinetOption(argc, argv, others);
    if (option.error.empty() && option.folder) {
        std::error_code ec;
        // This changes the directory for the whole process: relative names used afterwards start
        // from the cabinet folder.
        fs::current_path(*option.folder, ec);
        if (ec)
            option.error =
                "cannot enter the cabinet folder " + quoted(*option.folder) + ": " + ec.message();
    }
    if (!option.error.empty()) {
        const std::string name(program);
        std::fprintf(stderr, "%s: %s\nusage: %s [%s DIR]\n", name.c_str(), option.error.c_str(),
                     name.c_str(), std::string(kOption).c_str());
        return std::nullopt;
    }
    return option.folder.value_or(fs::path());
}

}  // namespace zum
