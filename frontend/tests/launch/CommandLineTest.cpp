// The Windows command line -> program and argv.
#include "CommandLine.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace zum {
namespace {

using Args = std::vector<std::string>;

struct ParseCase {
    std::string line;
    std::set<std::string> files;  // what exists
    std::string program;
    Args arguments;
};

TEST(CommandLine, FindsTheProgramTheWayWindowsReadsTheLine) {
    const std::vector<ParseCase> cases = {
        // Unquoted program with blanks: the shortest prefix that names a file wins.
        {"C:/Program Files/Emu/emu.exe -f rom.zip",
         {"C:/Program Files/Emu/emu.exe"},
         "C:/Program Files/Emu/emu.exe",
         {"-f", "rom.zip"}},
        {"/cab/My Games/run /cab/Roms/a b.zip",
         {"/cab/My Games/run"},
         "/cab/My Games/run",
         {"/cab/Roms/a", "b.zip"}},
        // A shorter prefix that exists is taken first, as on Windows.
        {"/cab/My Games/run -x", {"/cab/My", "/cab/My Games/run"}, "/cab/My", {"Games/run", "-x"}},
        // Empty params leave a trailing blank: no argument at all.
        {"/cab/emu ", {"/cab/emu"}, "/cab/emu", {}},
        {"/cab/emu", {"/cab/emu"}, "/cab/emu", {}},
        // The whole line may be the program (a name ending in blanks is tried too).
        {"/cab/a b", {"/cab/a b"}, "/cab/a b", {}},
        // Nothing exists: the first token, so that the start reports the missing file.
        {"/cab/no such/emu -x", {}, "/cab/no", {"such/emu", "-x"}},
        // Quoted program: the text between the quotes, no file test needed.
        {"\"/cab/My Games/run\" -x \"a b\"", {}, "/cab/My Games/run", {"-x", "a b"}},
        {"\"/cab/My Games/run\"", {}, "/cab/My Games/run", {}},
        {"\"/cab/open quote -x", {}, "/cab/open quote -x", {}},
        {"\"/cab/run\"-x", {}, "/cab/run", {"-x"}},
        // Tabs separate like blanks; leading blanks are skipped.
        {"  /cab/emu\t-x", {"/cab/emu"}, "/cab/emu", {"-x"}},
        {"", {}, "", {}},
    };
    for (const ParseCase& c : cases) {
        std::vector<std::string> asked;
        const CommandLine parsed = parseCommandLine(c.line, [&](const std::string& name) {
            asked.push_back(name);
            return c.files.count(name) > 0;
        });
        EXPECT_EQ(parsed.program, c.program) << c.line;
        EXPECT_EQ(parsed.arguments, c.arguments) << c.line;
    }
}

TEST(CommandLine, TriesPrefixesFromTheShortestAndStopsAtTheFirstFile) {
    std::vector<std::string> asked;
    parseCommandLine("/a b c d", [&](const std::string& name) {
        asked.push_back(name);
        return name == "/a b c";
    });
    EXPECT_EQ(asked, (Args{"/a", "/a b", "/a b c"}));
}

TEST(CommandLine, SplitsArgumentsByTheWindowsRuntimeRules) {
    const std::vector<std::pair<std::string, Args>> cases = {
        {"", {}},
        {"   \t ", {}},
        {"a b\tc", {"a", "b", "c"}},
        {"  a   b  ", {"a", "b"}},
        {"\"a b\" c", {"a b", "c"}},
        {"a\"b c\"d e", {"ab cd", "e"}},
        {"\"\"", {""}},
        {"a \"\" b", {"a", "", "b"}},
        // Backslashes are literal unless a quote follows them.
        {"C:\\Roms\\\\game.zip", {"C:\\Roms\\\\game.zip"}},
        {"a\\b\\c", {"a\\b\\c"}},
        // 2n+1 backslashes + quote: n backslashes and a literal quote.
        {"a\\\"b", {"a\"b"}},
        {"a\\\\\\\"b", {"a\\\"b"}},
        // 2n backslashes + quote: n backslashes, the quote toggles.
        {"a\\\\\"b c\"", {"a\\b c"}},
        {"\"C:\\Roms\\\\\" next", {"C:\\Roms\\", "next"}},
        {"\"C:\\Roms\\\" next", {"C:\\Roms\" next"}},
        // Two quotes inside quotes: one literal quote, still quoted.
        {"\"a\"\"b c\"", {"a\"b c"}},
        {"\"a\"\"\" b", {"a\"", "b"}},
        // Unbalanced quote: to the end of the line.
        {"-x \"a b", {"-x", "a b"}},
        // Newlines are not separators.
        {"a\nb c", {"a\nb", "c"}},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(splitArguments(text), expected) << text;
    }
}

TEST(CommandLine, QuotedArgumentsComeBackWhole) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/cab/Roms/Game One.zip", "\"/cab/Roms/Game One.zip\""},
        {"", "\"\""},
        {"a\"b", "\"a\\\"b\""},
        {"ends\\", "\"ends\\\\\""},
        {"a\\\"b", "\"a\\\\\\\"b\""},
        {"in\\side", "\"in\\side\""},
    };
    for (const auto& [arg, quoted] : cases) {
        EXPECT_EQ(quoteArgument(arg), quoted);
        EXPECT_EQ(splitArguments(quoteArgument(arg)), Args{arg}) << arg;
    }
    EXPECT_EQ(escapeQuotes("/cab/Roms/plain.zip"), "/cab/Roms/plain.zip");
    EXPECT_EQ(splitArguments(escapeQuotes("a\"b") + " x"), (Args{"a\"b", "x"}));
    EXPECT_EQ(splitArguments(escapeQuotes("a\\\"b\\") + " x"), (Args{"a\\\"b\\", "x"}));

    // Any bytes at all, quotes and backslashes included.
    std::mt19937 random(7);
    const std::string alphabet = "ab \t\"\\\n\x01\xff-";
    for (int round = 0; round < 2000; ++round) {
        std::string arg;
        const int length = int(random() % 12);
        for (int i = 0; i < length; ++i) arg += alphabet[random() % alphabet.size()];
        ASSERT_EQ(splitArguments("x " + quoteArgument(arg) + " y"), (Args{"x", arg, "y"})) << arg;
        if (arg.find_first_of(" \t") == std::string::npos && !arg.empty()) {
            ASSERT_EQ(splitArguments("x " + escapeQuotes(arg) + " y"), (Args{"x", arg, "y"}))
                << arg;
        }
    }
}

TEST(CommandLine, LongLinesPassWhole) {
    const std::string big(100000, 'x');
    const CommandLine parsed =
        parseCommandLine("/cab/emu " + big + " \"" + big + " " + big + "\"",
                         [](const std::string& name) { return name == "/cab/emu"; });
    ASSERT_EQ(parsed.arguments.size(), 2u);
    EXPECT_EQ(parsed.arguments[0], big);
    EXPECT_EQ(parsed.arguments[1], big + " " + big);
}

}  // namespace
}  // namespace zum
