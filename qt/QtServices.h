// The Qt forms of the small platform services: message boxes, clipboard, file choosers, shell,
// settings, keyboard state and the dialog host.
#pragma once

#include "platform/Choosers.h"
#include "platform/Clipboard.h"
#include "platform/DialogControls.h"
#include "platform/FileDialogs.h"
#include "platform/Keyboard.h"
#include "platform/Settings.h"
#include "platform/Shell.h"
#include "platform/Ui.h"

#include <QPointer>
#include <QWidget>

namespace velmar::platform {

// Message boxes captioned "Velmar", owned by the main window.
class QtUi : public Ui {
public:
    explicit QtUi(QWidget* owner) : owner_(owner) {}
    int Message(const std::string& text, u32 flags) override;
    int CaptionedMessage(const std::string& caption, const std::string& text, u32 flags) override;

private:
    QPointer<QWidget> owner_;
};

class QtClipboard : public Clipboard {
public:
    bool HasText() const override;
    bool GetText(std::u16string& out) const override;
    bool GetNarrowTextStartingWith(std::u16string_view prefix, std::string& out) const override;
    void SetText(const std::string& bytes) override;
    void SetTextAndPictures(const std::string& bytes, const std::string& svg,
                            const std::string& png) override;
    bool GetSvg(std::string& out) const override;
    bool HasSvg() const override;
};

class QtFileDialogs : public FileDialogs {
public:
    explicit QtFileDialogs(QWidget* owner) : owner_(owner) {}
    bool AskOpenFileName(const FileDialogRequest& request, std::string& path) override;
    bool AskSaveFileName(const FileDialogRequest& request, std::string& path) override;

private:
    QPointer<QWidget> owner_;
};

// The colour chooser and the chooser of scalable fonts, owned by the main window.
class QtChoosers : public Choosers {
public:
    explicit QtChoosers(QWidget* owner) : owner_(owner) {}
    bool ChooseColour(u32& colour, CustomColours& custom) override;
    bool ChooseFont(FontChoice& font) override;

private:
    QPointer<QWidget> owner_;
};

// The settings file of the editor (EditorSettings), lists as string lists.
class QtSettings : public Settings {
public:
    std::vector<std::string> ReadList(const std::string& key) const override;
    void WriteList(const std::string& key, const std::vector<std::string>& values) override;
};

class QtShell : public Shell {
public:
    bool OpenUrl(const std::string& url) override;
};

class QtKeyboard : public Keyboard {
public:
    bool IsShiftDown() const override;
    bool IsCtrlDown() const override;
};

// Shows the templates of resources/dialogs modally and routes their controls to a handler.
class QtDialogHost : public DialogHost {
public:
    explicit QtDialogHost(QWidget* owner) : owner_(owner) {}
    int RunDialog(int templateId, DialogHandler& handler) override;
    int RunDialogBeside(int templateId, DialogHandler& handler, ScreenBox keepClear) override;

private:
    QPointer<QWidget> owner_;
};

// The Qt filter text of a request ("name (patterns)" entries joined by ";;").
QString QtFilterText(const FileDialogRequest& request);

} // namespace velmar::platform

namespace velmar::platform {

// Installs the Qt services above and the picture renderer, with owner as the parent of every box
// and chooser;
// UninstallQtServices restores the defaults.
void InstallQtServices(QWidget& owner);
void UninstallQtServices();

} // namespace velmar::platform
