// A font lookup kept between starts: read back as written, refused whole when damaged, and
// taken only while nothing it depended on changed.
#include "FontLookupCache.h"

#include <gtest/gtest.h>

#include <map>

namespace zum {
namespace {

// The values are chosen to be hard to store: a tab, a backslash and a newline inside names, an
// empty variable, a path that does not exist, and nanosecond times too long for a double to hold
// exactly. The face's own file comes last in paths, which the last test relies on.
FontLookupRecord sample() {
    FontLookupRecord r;
    r.family = "DejaVu\tSans \\ odd";
    r.file = "/fonts/dejavu/DejaVuSans.ttf";
    r.environment = {{"LANG", "de_DE.UTF-8"}, {"FONTCONFIG_FILE", ""}};
    r.paths = {{"/etc/fonts/fonts.conf", true, 1700000000123456789, 2520},
               {"/etc/fonts/conf.d", true, 1700000000000000001, 0},
               {"/home/u/.config/fontconfig", false, 0, 0},
               {"/fonts/odd\nname", true, 5, 6},
               {"/fonts/dejavu/DejaVuSans.ttf", true, 1600000000000000000, 757076}};
    return r;
}

// The ASSERT ends the test before an empty result would be dereferenced.
TEST(FontLookupCache, ReadBackAsWritten) {
    const FontLookupRecord r = sample();
    const auto back = parseFontLookup(formatFontLookup(r));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->family, r.family);
    EXPECT_EQ(back->file, r.file);
    EXPECT_EQ(back->environment, r.environment);
    EXPECT_EQ(back->paths, r.paths);
}

TEST(FontLookupCache, DamagedTextIsNoRecord) {
    const std::string good = formatFontLookup(sample());
    // Changes the first place where `from` occurs, in a copy of the good text. It has to occur:
    // otherwise find() gives npos and replace() throws std::out_of_range.
    const auto replaced = [&good](std::string_view from, std::string_view to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // Apart from the empty text, each case spoils a good record in one place, so a refusal can be
    // put down to that one fault. The size 2520, for example, becomes 25x0, and a path's flag 1
    // becomes 2.
    const std::string cases[] = {
        "",
        good.substr(0, good.size() - 1),          // cut short in its last line
        good.substr(0, good.find("\nfile") + 1),  // no file
        replaced("ZumFE font lookup 1", "ZumFE font lookup 2"),
        replaced("family\t", "face\t"),
        replaced("\\t", "\\x"),  // an escape that is none
        replaced("\t2520\t", "\t25x0\t"),
        replaced("path\t1\t", "path\t2\t"),
        good + "family\tOther\n",  // a second family
    };
    for (const std::string& text : cases) EXPECT_FALSE(parseFontLookup(text)) << text;
}

// Two maps play the disk and the environment, filled from the record so that at first everything
// matches. The lambdas read them by reference at each call, so a change to a map shows in the next
// lookup.
TEST(FontLookupCache, HoldsWhileNothingItReadChanged) {
    const FontLookupRecord r = sample();
    std::map<std::string, PathStamp> disk;
    for (const PathStamp& p : r.paths) disk[p.path] = p;
    std::map<std::string, std::string> environment(r.environment.begin(), r.environment.end());
    const auto holds = [&](std::string_view family) {
        // at() throws for a path that the record does not stamp, so a question about any other
        // path fails the test.
        return fontLookupHolds(
            r, family, [&disk](const std::string& path) { return disk.at(path); },
            [&environment](const std::string& name) { return environment[name]; });
    };
    EXPECT_TRUE(holds(r.family));
    // A name that only resembles the recorded one, without its tab and its odd ending, must not be
    // answered from the record.
    EXPECT_FALSE(holds("DejaVu Sans"));

    // Each undo has to put back exactly what its change altered, because all cases share the same
    // maps.
    const struct {
        const char* what;
        std::function<void()> change, undo;
    } changes[] = {
        {"a configuration file edited", [&] { disk["/etc/fonts/fonts.conf"].modifiedNs += 1; },
         [&] { disk["/etc/fonts/fonts.conf"].modifiedNs -= 1; }},
        {"a file grown in the same nanosecond", [&] { disk["/etc/fonts/fonts.conf"].size = 9; },
         [&] { disk["/etc/fonts/fonts.conf"].size = 2520; }},
        {"the user's configuration made", [&] { disk["/home/u/.config/fontconfig"].exists = true; },
         [&] { disk["/home/u/.config/fontconfig"].exists = false; }},
        {"the face's file gone",
         [&] { disk["/fonts/dejavu/DejaVuSans.ttf"] = {"/fonts/dejavu/DejaVuSans.ttf"}; },
         [&] { disk["/fonts/dejavu/DejaVuSans.ttf"] = r.paths.back(); }},
        {"another language", [&] { environment["LANG"] = "fr_FR.UTF-8"; },
         [&] { environment["LANG"] = "de_DE.UTF-8"; }},
        {"a configuration named", [&] { environment["FONTCONFIG_FILE"] = "/tmp/f.conf"; },
         [&] { environment["FONTCONFIG_FILE"] = ""; }},
    };
    for (const auto& c : changes) {
        c.change();
        EXPECT_FALSE(holds(r.family)) << c.what;
        c.undo();
        // Shows that the refusal came from this change alone, and that the next case starts from a
        // matching state.
        EXPECT_TRUE(holds(r.family)) << c.what << ", undone";
    }

    // A record that does not stamp the face's own file proves nothing about it.
    FontLookupRecord unstamped = r;
    // Removes the stamp of the face's file, the last one in sample(). The disk is back in its
    // first state here, so only the absent stamp can cause the refusal.
    unstamped.paths.pop_back();
    EXPECT_FALSE(fontLookupHolds(
        unstamped, r.family, [&disk](const std::string& path) { return disk.at(path); },
        [&environment](const std::string& name) { return environment[name]; }));
}

}  // namespace
}  // namespace zum
