// Message boxes: every notice, error and question reaches the user through ShowMessage or
// AskMessage, captioned "Velmar". The editor installs a window-backed Ui; without one, messages go
// to standard error and questions are answered "no" (the command-line tool). Tests install their own.
#pragma once

#include "core/Types.h"

#include <string>

namespace velmar::platform {

// Button and icon flags of AskMessage (the values of the original message-box flags).
constexpr u32 kMsgOk = 0x00;
constexpr u32 kMsgOkCancel = 0x01;
constexpr u32 kMsgYesNoCancel = 0x03;
constexpr u32 kMsgYesNo = 0x04;
constexpr u32 kMsgIconError = 0x10;
constexpr u32 kMsgIconQuestion = 0x20;
constexpr u32 kMsgIconWarning = 0x30;
constexpr u32 kMsgIconInformation = 0x40;
constexpr u32 kMsgButtonMask = 0x0F;
constexpr u32 kMsgIconMask = 0xF0;

// Buttons a message box returns.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

class Ui {
public:
    virtual ~Ui() = default;
    // Shows one message box captioned "Velmar" with the given flags; returns the button pressed.
    virtual int Message(const std::string& text, u32 flags) = 0;
    // The same box under another caption; a Ui without captions shows it as Message does.
    virtual int CaptionedMessage(const std::string& caption, const std::string& text, u32 flags) {
        (void)caption;
        return Message(text, flags);
    }
};

// The Ui in force; a standard-error one when none is installed.
Ui& CurrentUi();
// Installs ui (null restores the standard-error one); returns the previous one (null for the default).
Ui* InstallUi(Ui* ui);

// Installs a Ui for the lifetime of the object (tests, the editor's main).
class ScopedUi {
public:
    explicit ScopedUi(Ui& ui) : previous_(InstallUi(&ui)) {}
    ~ScopedUi() { InstallUi(previous_); }
    ScopedUi(const ScopedUi&) = delete;
    ScopedUi& operator=(const ScopedUi&) = delete;

private:
    Ui* previous_;
};

} // namespace velmar::platform

namespace velmar {

// printf-formatted information message with an OK button; returns the button pressed.
int ShowMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));
// printf-formatted message with the caller's button and icon flags; returns the button pressed.
int AskMessage(u32 flags, const char* format, ...) __attribute__((format(printf, 2, 3)));

} // namespace velmar
