// The key layers against a real X server (a private Xvfb, US keymap): keys sent through
// XTEST arrive at a window as the expected keysyms, and the XKB layout types what it says.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include "KeystrokeSender.h"
#include "KeystrokeString.h"
#include "XTestWindow.h"
#include "x11_keysyms.h"
#include "xkb_keyboard_layout.h"
#include "xtest_injector.h"

namespace zum {
namespace {

// Xvfb resets itself whenever its last client leaves, and refuses connections meanwhile;
// one connection held for the whole run keeps the server steady between the tests.
class KeepServerUp : public ::testing::Environment {
  public:
    void SetUp() override { display_ = XOpenDisplay(nullptr); }
    void TearDown() override {
        if (display_) XCloseDisplay(display_);
    }

  private:
    Display* display_ = nullptr;
};
const auto* const keepServerUp = ::testing::AddGlobalTestEnvironment(new KeepServerUp);

class X11LayerTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(window_.ok()) << "no X display"; }
    // The keys that reached the window, up to a Pause sent through the injector.
    std::vector<test::ReceivedKey> presses() {
        return window_.presses([this] {
            injector_.keyEvent(vk::Pause, 0, false);
            injector_.keyEvent(vk::Pause, 0, true);
        });
    }
    test::XTestWindow window_;
    XTestInjector injector_;
    XkbKeyboardLayout layout_;
};

std::string bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

TEST_F(X11LayerTest, KeystrokesArriveAsTheirKeysyms) {
    const struct {
        const char* name;
        std::string keystrokes;
        std::vector<std::pair<KeySym, bool>> presses;  // keysym of the key, Shift held
    } cases[] = {
        {"a", "a", {{XK_a, false}}},
        {"65 is Shift+a", bytes({65}), {{XK_Shift_L, false}, {XK_a, true}}},
        {"Up", bytes({242}), {{XK_Up, false}}},
        {"F1", bytes({228}), {{XK_F1, false}}},
        {"F12", bytes({239}), {{XK_F12, false}}},
        {"Enter", bytes({13}), {{XK_Return, false}}},
        {"Escape", bytes({27}), {{XK_Escape, false}}},
        {"Delete", bytes({249}), {{XK_Delete, false}}},
        {"held Shift", bytes({250, 97, 251}), {{XK_Shift_L, false}, {XK_a, true}}},
        {"virtual keys 0 and 255 send nothing", bytes({0}), {}},
    };
    KeystrokeSender sender(injector_, layout_);
    for (const auto& c : cases) {
        sender.SendKeys(c.keystrokes);
        std::vector<std::pair<KeySym, bool>> got;
        for (const auto& k : presses()) got.push_back({k.keysym, k.shift});
        EXPECT_EQ(got, c.presses) << c.name;
    }
}

TEST_F(X11LayerTest, EveryPrintableCharacterTypesItself) {
    KeystrokeSender sender(injector_, layout_);
    std::string typed;
    for (int c = 32; c <= 126; ++c) {
        sender.SendKeys(std::string(1, static_cast<char>(c)));
        for (const auto& k : presses()) typed += k.text;
    }
    std::string expected;
    for (int c = 32; c <= 126; ++c) expected += static_cast<char>(c);
    EXPECT_EQ(typed, expected);
}

TEST_F(X11LayerTest, LayoutAnswersLikeTheUsLayout) {
    const struct {
        int character;
        int scan;
    } cases[] =
        {
            {'a', 'A'},         {'A', 0x100 | 'A'}, {'z', 'Z'},         {'1', '1'},
            {'!', 0x100 | '1'}, {'&', 0x100 | '7'}, {' ', 32},          {';', 186},
            {':', 0x100 | 186}, {'/', 191},         {'?', 0x100 | 191}, {'`', 192},
            {'\'', 222},        {'"', 0x100 | 222}, {'[', 219},         {'\\', 220},
            {0x7F, -1},         {0xE9, -1},  // no key types DEL or e-acute on a US keyboard
        };
    for (const auto& c : cases)
        EXPECT_EQ(layout_.keyScan(static_cast<unsigned char>(c.character)), c.scan) << c.character;

    const struct {
        KeyCode vk;
        int scan;
    } scans[] = {{vk::Shift, 42},   {'A', 30},      {vk::Return, 28}, {vk::Escape, 1},
                 {vk::Control, 29}, {vk::Menu, 56}, {0, 0},           {255, 0}};
    for (const auto& s : scans) EXPECT_EQ(layout_.scanCode(s.vk), s.scan) << s.vk;
}

TEST_F(X11LayerTest, EveryTableKeyHasAKeyOnTheKeyboard) {
    // The keys a US keyboard has; the table must reach each one (Sleep, Select, Execute,
    // Help, Clear and the 102nd key have none on Xvfb's keyboard).
    std::vector<KeyCode> keys = {8,   9,   13,  16,  17,  18,  19,  20,  27,  32,  33,  34,
                                 35,  36,  37,  38,  39,  40,  44,  45,  46,  91,  92,  93,
                                 106, 107, 109, 110, 111, 144, 145, 160, 161, 162, 163, 164,
                                 186, 187, 188, 189, 190, 191, 192, 219, 220, 221, 222};
    for (KeyCode k = 'A'; k <= 'Z'; ++k) keys.push_back(k);
    for (KeyCode k = '0'; k <= '9'; ++k) keys.push_back(k);
    for (int d = 0; d <= 9; ++d) keys.push_back(vk::numpad(d));
    for (int f = 1; f <= 12; ++f) keys.push_back(vk::function(f));
    for (KeyCode k : keys) {
        const unsigned long sym = keysymForVirtualKey(k);
        ASSERT_NE(sym, 0u) << k;
        EXPECT_NE(XKeysymToKeycode(window_.display(), sym), 0) << k;
        EXPECT_GT(layout_.scanCode(k), 0) << k;
    }
    EXPECT_EQ(keysymForVirtualKey(0), 0u);
    EXPECT_EQ(keysymForVirtualKey(255), 0u);
    EXPECT_EQ(keysymForVirtualKey(vk::F24), XK_F24);
}

TEST_F(X11LayerTest, LayersFollowAKeymapChange) {
    // Swap the keys of 'a' and 'b': the next keys must use the new keymap.
    Display* d = window_.display();
    const ::KeyCode aKey = XKeysymToKeycode(d, XK_a);
    const ::KeyCode bKey = XKeysymToKeycode(d, XK_b);
    ASSERT_EQ(layout_.scanCode('A'), aKey - 8);
    int perKey = 0;
    KeySym* a = XGetKeyboardMapping(d, aKey, 1, &perKey);
    std::vector<KeySym> aSyms(a, a + perKey);
    XFree(a);
    KeySym* b = XGetKeyboardMapping(d, bKey, 1, &perKey);
    std::vector<KeySym> bSyms(b, b + perKey);
    XFree(b);
    XChangeKeyboardMapping(d, aKey, perKey, bSyms.data(), 1);
    XChangeKeyboardMapping(d, bKey, perKey, aSyms.data(), 1);
    XSync(d, False);
    presses();

    EXPECT_EQ(layout_.scanCode('A'), bKey - 8);
    EXPECT_EQ(layout_.keyScan('a'), 'A');
    KeystrokeSender sender(injector_, layout_);
    sender.SendKeys("a");
    const auto keys = presses();
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].text, "a");
    EXPECT_EQ(keys[0].keycode, bKey);

    XChangeKeyboardMapping(d, aKey, perKey, aSyms.data(), 1);
    XChangeKeyboardMapping(d, bKey, perKey, bSyms.data(), 1);
    XSync(d, False);
}

}  // namespace
}  // namespace zum
