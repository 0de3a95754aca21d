#pragma once
// Which running processes belong to which program the front end started. A launcher that
// starts a game and ends at once hands the game over to the front end (it is the child
// subreaper), so a program counts as running while any process it started, directly or
// not, runs.
#include <map>
#include <set>
#include <vector>

namespace zum {

// One line of the process table.
struct ProcessRow {
    int pid = 0;
    int parent = 0;   // parent process id
    int session = 0;  // session id
    int named = 0;    // the root its environment names (see below); 0: none, or not read
};

// The processes of the table that belong to a started program, each with the pid of that
// program (its "root"). Every started program runs in a session of its own, so:
// - a root is its own program's;
// - a process already attributed (`known`) keeps its program;
// - else it takes the program of its parent, or of its session when that session is a
//   root's (the game left behind by an ended launcher);
// - else a child of the front end (`self`) outside the front end's own session is an
//   orphan that left its program's session before the front end saw it: it goes to the
//   root its environment names (every started program gets a mark in its environment,
//   which what it starts inherits), if that root is one of `roots`;
// - everything else belongs to nobody: the front end's own helpers, in its session, and a
//   daemon one of them left behind (its environment names no program).
// Only what descends from `self` through its programs is anybody's.
std::map<int, int> attributeToPrograms(const std::vector<ProcessRow>& table, int self,
                                       int selfSession, const std::set<int>& roots,
                                       const std::map<int, int>& known);

// Whether the row is an orphan that only its environment can place: a child of `self`
// outside `selfSession` that is neither a root, known, nor in a root's session.
bool needsEnvironment(const ProcessRow& row, int self, int selfSession, const std::set<int>& roots,
                      const std::map<int, int>& known);

}  // namespace zum
