// A Windows command line read into program and arguments, as the launches do. Whatever the
// line: the program is what the line names (a quoted name, or a prefix of the line that
// exists, or the first token), and every argument comes back whole when it is written
// again with quotes, alone and in a line of them all.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "CommandLine.h"

namespace {
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Windows program names end in ".exe"; only those exist here.
bool exists(const std::string& name) {
    return name.size() > 4 && name.ends_with(".exe");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zum;
    std::string_view line(reinterpret_cast<const char*>(data), size);
    const CommandLine parsed = parseCommandLine(line, exists);

    while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
    if (!line.empty() && line.front() == '"') {
        if (line.substr(1, parsed.program.size()) != parsed.program ||
            parsed.program.find('"') != std::string::npos)
            std::abort();
    } else {
        if (!line.starts_with(parsed.program)) std::abort();
        const bool hasBlank = parsed.program.find_first_of(" \t") != std::string::npos;
        if (hasBlank && !exists(parsed.program)) std::abort();
        if (parsed.program.empty() != line.empty()) std::abort();
    }

    std::string again;
    for (const std::string& argument : parsed.arguments) {
        if (splitArguments(quoteArgument(argument)) != std::vector<std::string>{argument})
            std::abort();
        // Without the quotes: the same, for a text that no blank splits.
        if (!argument.empty() && argument.find_first_of(" \t") == std::string::npos &&
            splitArguments(escapeQuotes(argument)) != std::vector<std::string>{argument})
            std::abort();
        again += quoteArgument(argument);
        again += ' ';
    }
    if (splitArguments(again) != parsed.arguments) std::abort();
    return 0;
}
