#include "FrontendSettings.h"

namespace zum {

FrontendSettings readFrontendSettings(const IniImage& settings) {
    FrontendSettings s;
    s.theme = settings.readString("ZumFE", "Theme", "");
    s.keys.up = settings.readInteger("Zumfe", "UpKey", 0);
    s.keys.down = settings.readInteger("Zumfe", "DownKey", 0);
    s.keys.left = settings.readInteger("Zumfe", "LeftKey", 0);
    s.keys.right = settings.readInteger("Zumfe", "RightKey", 0);
    s.keys.select = settings.readInteger("Zumfe", "SelectKey", 0);
    s.keys.cancel = settings.readInteger("Zumfe", "CancelKey", 0);
    s.disableScreensaver = settings.readBool("ZumFE", "DisableScreensaver", true);
    return s;
}

}  // namespace zum
