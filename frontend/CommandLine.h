#pragma once
// The command line is the stored format of a launch: one Windows command line. Linux starts
// a program file with an argv, so the line is read here the way Windows would read it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zum {

// Whether a name is an existing file; a folder does not count.
using FileExistsTest = std::function<bool(const std::string& name)>;

struct CommandLine {
    std::string program;                 // the program file, as the line names it
    std::vector<std::string> arguments;  // the arguments after it (no argv[0])
};

// Finds the program and splits the rest of the line.
// - A line that starts with a double quote names the program between that quote and the next
//   one (the rest of the line when there is no second quote); the arguments follow the
//   closing quote.
// - Otherwise, as Windows does for an unquoted line with blanks, the prefixes that end before
//   a blank or tab are tried from the shortest, then the whole line; the first for which
//   `exists` is true is the program. When none is, the program is the first token, so that
//   starting it reports the missing file.
// Blanks and tabs before the program are skipped. The rest is split by splitArguments.
CommandLine parseCommandLine(std::string_view line, const FileExistsTest& exists);

// Splits arguments by the Windows C runtime rules: blanks and tabs separate outside double
// quotes; a double quote toggles the quoted state and is dropped; 2n backslashes before a
// quote give n backslashes and the quote toggles, 2n+1 backslashes before a quote give n
// backslashes and a literal quote; backslashes elsewhere are literal; inside quotes, two
// quotes in a row give one literal quote and the quoted state goes on. A quote left open
// runs to the end of the line.
std::vector<std::string> splitArguments(std::string_view text);

// One argument in double quotes, written so that splitArguments gives it back whole:
// every quote escaped and the backslashes before a quote (or before the closing quote)
// doubled. For a text with no quote and no trailing backslash this is just `"` text `"`.
std::string quoteArgument(std::string_view argument);

// The same escaping without the surrounding quotes: quotes in the text stay literal, blanks
// still separate. The identity for a text without quotes.
std::string escapeQuotes(std::string_view argument);

}  // namespace zum
