// The installed keyboard and the idle default.
#include "platform/Keyboard.h"

namespace velmar::platform {

namespace {

// Hands out the keyboard last passed to SetKeyboard, or a static idle one while the pointer is
// null.
class IdleKeyboard : public Keyboard {
public:
    bool IsShiftDown() const override { return false; }
    bool IsCtrlDown() const override { return false; }
};

// Returns a reference to the pointer, so that SetKeyboard can assign through it.
Keyboard*& Installed() {
    static Keyboard* installed = nullptr;
    return installed;
}

} // namespace

Keyboard& CurrentKeyboard() {
    static IdleKeyboard idle;
    Keyboard* installed = Installed();
    return installed ? *installed : idle;
}

void SetKeyboard(Keyboard* keyboard) {
    Installed() = keyboard;
}

} // namespace velmar::platform
