#pragma once
// The [ZumJoy] section's text as the settings writer lays it out, for tests that compare a
// written file byte for byte.
#include <functional>
#include <string>

namespace zum::test {

// One "<name><n>=<value(n)>" line, CRLF-ended, for each n of 1..32 that `keep` lets through.
inline std::string numberedLines(
    const std::string& name, const std::function<std::string(int)>& value,
    const std::function<bool(int)>& keep = [](int) { return true; }) {
    std::string s;
    for (int n = 1; n <= 32; ++n)
        if (keep(n)) s += name + std::to_string(n) + "=" + value(n) + "\r\n";
    return s;
}

// A new section: `head` (the section line and the six keys), the 32 buttons, the quit
// switch, the 32 buttons of the quit sequence and the blank line that ends it.
inline std::string joystickSectionText(const std::string& head,
                                       const std::function<std::string(int)>& button,
                                       const std::string& quitEnabled,
                                       const std::function<std::string(int)>& quitButton) {
    return head + numberedLines("Button", button) + "QuitSequenceEnabled=" + quitEnabled + "\r\n" +
           numberedLines("QuitButton", quitButton) + "\r\n";
}

}  // namespace zum::test
