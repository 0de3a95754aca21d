// Which processes belong to which started program, on process tables made up for the case.
#include <gtest/gtest.h>

#include "StartedProcesses.h"

namespace zum {
namespace {

// A row with 100 as its second number has the front end as its parent, either because it was
// started by it or because it was orphaned and handed to it.
constexpr int kSelf = 100;
constexpr int kSelfSession = 50;
using Owners = std::map<int, int>;
using Table = std::vector<ProcessRow>;

// Rows read pid, parent, session and, where given, the program named in the environment. In the
// ended-launcher case 201 sits under the front end in session 200, which is a root, so it goes to
// 200; 202 then follows its parent 201. Program 200 needs no row of its own for this.
TEST(StartedProcesses, EachProcessGoesToTheProgramThatStartedIt) {
    struct Case {
        const char* what;
        Table table;  // the front end itself is added to each
        std::set<int> roots;
        // Attributions from an earlier look at the table. They count only while their program is
        // among the roots: 201 to 200 is dropped once the roots are just 300.
        Owners known;
        // The whole map is compared, so a process that belongs to no program has to be absent.
        Owners expected;
    };
    // clang-format off
    const std::vector<Case> cases = {
        {"a program and its child",
         {{200, kSelf, 200}, {201, 200, 200}}, {200}, {}, {{200, 200}, {201, 200}}},
        {"a game left behind by its ended launcher, still in the launcher's session",
         {{201, kSelf, 200}, {202, 201, 200}}, {200}, {}, {{201, 200}, {202, 200}}},
        {"a game that left the session while the launcher still ran",
         {{201, kSelf, 201}}, {200}, {{201, 200}}, {{201, 200}}},
        {"an orphan in a session of its own nobody saw, its environment naming its program",
         {{300, kSelf, 300}, {301, kSelf, 301, 300}}, {300}, {}, {{300, 300}, {301, 300}}},
        {"the same orphan naming a program that has ended",
         {{301, kSelf, 301, 300}}, {200}, {}, {}},
        {"a daemon a helper of the front end left behind names no program",
         {{300, kSelf, 300}, {302, kSelf, 302}}, {300}, {}, {{300, 300}}},
        {"two programs side by side keep apart",
         {{200, kSelf, 200}, {300, kSelf, 300}, {301, 300, 300}, {202, kSelf, 200}},
         {200, 300}, {}, {{200, 200}, {300, 300}, {301, 300}, {202, 200}}},
        {"the front end's own helper, in its session, and what that helper starts",
         {{400, kSelf, kSelfSession}, {401, 400, 401}}, {200}, {}, {}},
        {"a process of another tree in a program's session id is no descendant",
         {{500, 1, 200}}, {200}, {}, {}},
        {"an ended program's old attribution does not hold its processes",
         {{201, kSelf, 201}}, {300}, {{201, 200}}, {}},
        {"a parent loop in a table read while it changed ends",
         {{600, 601, 600}, {601, 600, 600}}, {200}, {}, {}},
    };
    // clang-format on
    for (const Case& c : cases) {
        Table table = c.table;
        // The front end's row has the session its helpers share, and no expected map holds pid
        // 100.
        table.push_back({kSelf, 1, kSelfSession});
        EXPECT_EQ(attributeToPrograms(table, kSelf, kSelfSession, c.roots, c.known), c.expected)
            << c.what;
    }
}

// A read needs a direct child of the front end, outside its session and any program's, neither a
// program nor already known. Row 204 has a session of its own but parent 300, so it is not read.
TEST(StartedProcesses, OnlyUnplacedOrphansHaveTheirEnvironmentRead) {
    const std::set<int> roots = {200};
    const Owners known = {{201, 200}};
    struct Case {
        const char* what;
        ProcessRow row;
        bool reads;
    };
    const Case cases[] = {
        {"an orphan in a session of its own", {300, kSelf, 300}, true},
        {"a program", {200, kSelf, 200}, false},
        {"a known process", {201, kSelf, 201}, false},
        {"in a program's session", {202, kSelf, 200}, false},
        {"the front end's helper", {203, kSelf, kSelfSession}, false},
        {"a grandchild", {204, 300, 204}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(needsEnvironment(c.row, kSelf, kSelfSession, roots, known), c.reads) << c.what;
    }
}

}  // namespace
}  // namespace zum
