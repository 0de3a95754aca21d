/*
 * Finds which started program each process belongs to by following parents up towards the front
 * end. Answers are kept per call, so a shared ancestor is worked out once, and processes without a
 * program are left out of the result.
 */
#include "StartedProcesses.h"

#include <unordered_map>

namespace zum {

std::map<int, int> attributeToPrograms(const std::vector<ProcessRow>& table, int self,
                                       int selfSession, const std::set<int>& roots,
                                       const std::map<int, int>& known) {
    std::unordered_map<int, const ProcessRow*> byPid;
    for (const ProcessRow& row : table) byPid[row.pid] = &row;

    // 0: nobody's; -1: being worked out (a loop in a table read while it changed).
    std::unordered_map<int, int> program;
    auto programOf = [&](auto&& self_, int pid) -> int {
        if (pid == self || pid <= 0) return 0;
        const auto found = program.find(pid);
        if (found != program.end()) return found->second < 0 ? 0 : found->second;
        const auto row = byPid.find(pid);
        if (row == byPid.end()) return 0;
        // Marked before the recursion: if 40 and 41 name each other as parent, the second visit to
        // 40 finds -1 and returns 0, and both end as nobody's.
        program[pid] = -1;
        const ProcessRow& p = *row->second;
        int result = 0;
        const bool childOfSelf = p.parent == self;
        const int parentProgram = childOfSelf ? 0 : self_(self_, p.parent);
        // A process whose parent is nobody's is nobody's: only what descends from the front
        // end through its programs counts.
        if (childOfSelf || parentProgram != 0) {
            // The order matters: a root stands for itself, and a remembered program beats the
            // parent's. If root 50 ends and its child 60 passes to the front end, known still
            // gives 50 while 50 is in roots.
            if (roots.count(pid)) {
                result = pid;
            } else if (const auto k = known.find(pid); k != known.end() && roots.count(k->second)) {
                result = k->second;
            } else if (parentProgram != 0) {
                result = parentProgram;
            } else if (roots.count(p.session)) {
                result = p.session;
            } else if (childOfSelf && p.session != selfSession && roots.count(p.named)) {
                result = p.named;
            }
        }
        program[pid] = result;
        return result;
    };

    std::map<int, int> result;
    for (const ProcessRow& row : table) {
        const int root = programOf(programOf, row.pid);
        if (root != 0) result[row.pid] = root;
    }
    return result;
}

// Picks the front end's direct children that neither their pid, their session nor an earlier
// answer can place.
bool needsEnvironment(const ProcessRow& row, int self, int selfSession, const std::set<int>& roots,
                      const std::map<int, int>& known) {
    return row.parent == self && row.session != selfSession && !roots.count(row.pid) &&
           !roots.count(row.session) && !known.count(row.pid);
}

}  // namespace zum
