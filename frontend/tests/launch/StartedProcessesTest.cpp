// Which processes belong to which started program, on process tables made up for the case.
#include <gtest/gtest.h>

#include "StartedProcesses.h"

namespace zum {
namespace {

constexpr int kSelf = 100;
constexpr int kSelfSession = 50;
using Owners = std::map<int, int>;

TEST(StartedProcesses, EachProcessGoesToTheProgramThatStartedIt) {
    struct Case {
        const char* what;
        std::vector<ProcessRow> table;
        std::set<int> roots;
        Owners known;
        int fallback;
        Owners expected;
    };
    const std::vector<Case> cases = {
        {"a program and its child",
         {{kSelf, 1, kSelfSession}, {200, kSelf, 200}, {201, 200, 200}},
         {200},
         {},
         0,
         {{200, 200}, {201, 200}}},
        {"a game left behind by its ended launcher, still in the launcher's session",
         {{kSelf, 1, kSelfSession}, {201, kSelf, 200}, {202, 201, 200}},
         {200},
         {},
         0,
         {{201, 200}, {202, 200}}},
        {"a game that left the session while the launcher still ran",
         {{kSelf, 1, kSelfSession}, {201, kSelf, 201}},
         {200},
         {{201, 200}},
         0,
         {{201, 200}}},
        {"an orphan in a session of its own nobody saw: the program whose process ended",
         {{kSelf, 1, kSelfSession}, {300, kSelf, 300}, {301, kSelf, 301}},
         {300},
         {},
         300,
         {{300, 300}, {301, 300}}},
        {"the same orphan with no program to take it",
         {{kSelf, 1, kSelfSession}, {301, kSelf, 301}},
         {300},
         {},
         0,
         {}},
        {"two programs side by side keep apart",
         {{kSelf, 1, kSelfSession},
          {200, kSelf, 200},
          {300, kSelf, 300},
          {301, 300, 300},
          {202, kSelf, 200}},
         {200, 300},
         {},
         300,
         {{200, 200}, {300, 300}, {301, 300}, {202, 200}}},
        {"the front end's own helper, in its session, and what that helper starts",
         {{kSelf, 1, kSelfSession}, {400, kSelf, kSelfSession}, {401, 400, 401}},
         {200},
         {},
         200,
         {}},
        {"a process of another tree in a program's session id is no descendant",
         {{kSelf, 1, kSelfSession}, {500, 1, 200}},
         {200},
         {},
         200,
         {}},
        {"an ended program's old attribution does not hold its processes",
         {{kSelf, 1, kSelfSession}, {201, kSelf, 201}},
         {300},
         {{201, 200}},
         0,
         {}},
        {"a parent loop in a table read while it changed ends",
         {{kSelf, 1, kSelfSession}, {600, 601, 600}, {601, 600, 600}},
         {200},
         {},
         200,
         {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(attributeToPrograms(c.table, kSelf, kSelfSession, c.roots, c.known, c.fallback),
                  c.expected)
            << c.what;
    }
}

}  // namespace
}  // namespace zum
