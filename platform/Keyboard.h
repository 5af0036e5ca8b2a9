// The state of the modifier keys at the moment of asking (not of the last input message).
#pragma once

namespace velmar::platform {

class Keyboard {
public:
    virtual ~Keyboard() = default;
    virtual bool IsShiftDown() const = 0;
    virtual bool IsCtrlDown() const = 0;
};

// The keyboard in use; one with no key held until a window or a test installs its own.
Keyboard& CurrentKeyboard();
// Installs a keyboard (not owned); null restores the idle one.
void SetKeyboard(Keyboard* keyboard);

} // namespace velmar::platform
