/*
 * Takes a stored command line apart and writes single arguments in a form that survives being
 * taken apart again. parseCommandLine settles where the program ends and hands the remainder to
 * splitArguments; quoteArgument and escapeQuotes go the other way through appendEscaped. The two
 * directions must keep the same backslash rules, or file names would change on their way to the
 * started program.
 */
#include "CommandLine.h"

namespace zum {

namespace {
constexpr bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Appends `text` with its quotes escaped; backslashes that end up before a quote (also the
// closing one, when `closing` is set) are doubled.
void appendEscaped(std::string& out, std::string_view text, bool closing) {
    // A run of backslashes is held back until the next character shows how to write it: one
    // backslash and a quote become three backslashes and a quote.
    std::size_t backslashes = 0;
    for (char c : text) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        if (c == '"') {
            out.append(backslashes * 2 + 1, '\\');
        } else {
            out.append(backslashes, '\\');
        }
        backslashes = 0;
        out += c;
    }
    out.append(closing ? backslashes * 2 : backslashes, '\\');
}
}  // namespace

CommandLine parseCommandLine(std::string_view line, const FileExistsTest& exists) {
    CommandLine result;
    std::size_t start = 0;
    while (start < line.size() && isBlank(line[start])) ++start;
    line.remove_prefix(start);

    // Stays empty when the opening quote is never closed, so such a line has no arguments.
    std::string_view rest;
    if (!line.empty() && line.front() == '"') {
        const auto close = line.find('"', 1);
        if (close == std::string_view::npos) {
            result.program = std::string(line.substr(1));
        } else {
            result.program = std::string(line.substr(1, close - 1));
            rest = line.substr(close + 1);
        }
    } else {
        std::size_t end = std::string_view::npos;
        // Runs up to line.size() so that the whole line is tried last. For `C:\My Games\a.exe -x`
        // the candidates are `C:\My`, `C:\My Games\a.exe` and the full line.
        for (std::size_t i = 0; i <= line.size(); ++i) {
            if (i < line.size() && !isBlank(line[i])) continue;
            // Leading blanks are gone, so this happens only for an empty line; `exists` is not
            // asked about an empty name.
            if (i == 0) continue;
            if (exists(std::string(line.substr(0, i)))) {
                end = i;
                break;
            }
        }
        if (end == std::string_view::npos) {
            end = 0;
            while (end < line.size() && !isBlank(line[end])) ++end;
        }
        result.program = std::string(line.substr(0, end));
        rest = line.substr(end);
    }
    result.arguments = splitArguments(rest);
    return result;
}

std::vector<std::string> splitArguments(std::string_view text) {
    std::vector<std::string> args;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (true) {
        while (i < n && isBlank(text[i])) ++i;
        if (i >= n) break;
        // Pushed even when it stays empty, so `""` yields one empty argument.
        std::string arg;
        bool quoted = false;
        while (i < n) {
            std::size_t backslashes = 0;
            while (i < n && text[i] == '\\') {
                ++backslashes;
                ++i;
            }
            if (i < n && text[i] == '"') {
                arg.append(backslashes / 2, '\\');
                if (backslashes % 2 == 1) {
                    arg += '"';
                } else if (quoted && i + 1 < n && text[i + 1] == '"') {
                    // Two quotes are consumed, one here and one by the increment below, and
                    // `quoted` stays set.
                    arg += '"';
                    ++i;
                } else {
                    quoted = !quoted;
                }
                ++i;
                continue;
            }
            arg.append(backslashes, '\\');
            if (i >= n || (!quoted && isBlank(text[i]))) break;
            arg += text[i++];
        }
        args.push_back(std::move(arg));
    }
    return args;
}

std::string quoteArgument(std::string_view argument) {
    std::string out;
    out.reserve(argument.size() + 2);
    out += '"';
    appendEscaped(out, argument, true);
    out += '"';
    return out;
}

std::string escapeQuotes(std::string_view argument) {
    std::string out;
    out.reserve(argument.size());
    appendEscaped(out, argument, false);
    return out;
}

}  // namespace zum
