// The key dialog's clash lines: every key that two or more front-end actions hold.
#include <gtest/gtest.h>

#include "KeyAssignments.h"
#include "KeyCode.h"

namespace zum {
namespace {

using namespace vk;

// Takes 'A' to 'Z' only, since the offset is counted from 'A': 'K' gives LetterA + 10.
constexpr KeyCode letter(char c) {
    return static_cast<KeyCode>(LetterA + (c - 'A'));
}

// Within a line the actions go Select, Cancel, Up, Down, Left, Right, unlike the field order of
// FrontendKeys, and lines are ordered by their first action. In the fourth case Select's Enter
// therefore comes before Cancel's Right, and the K of Up and Down comes last although those fields
// are first.
TEST(KeyClashes, OneLineForEachKeyHeldTwice) {
    struct Case {
        const char* what;
        FrontendKeys keys;  // up, down, left, right, select, cancel
        std::vector<std::string> expected;
    };
    const KeyCode K = letter('K');
    const Case cases[] = {
        {"all apart", {Up, Down, vk::Left, vk::Right, Return, Escape}, {}},
        {"Up and Down both K",
         {K, K, vk::Left, vk::Right, Return, Escape},
         {"Up and Down both use K."}},
        {"three on one key, in the dialog's order",
         {Space, vk::Down, Space, vk::Right, Space, Escape},
         {"Select, Up and Left all use Space."}},
        {"three clashes, Select's key first",
         {K, K, Return, vk::Right, Return, vk::Right},
         {"Select and Left both use Enter.", "Cancel and Right both use Right.",
          "Up and Down both use K."}},
        {"keys cleared do not clash", {NoKey, NoKey, NoKey, vk::Right, Return, Escape}, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(keyClashLines(c.keys), c.expected) << c.what;
}

}  // namespace
}  // namespace zum
