// The info dialog's help button.
#include "app/InfoDialog.h"

#include "platform/Shell.h"
#include "platform/Ui.h"

#include <string>

namespace velmar {

void InfoDialogHandler::OnCommand(platform::DialogControls&, int id, platform::Notification notification) {
    if (id != kOnlineHelpButton || notification != platform::Notification::Clicked)
        return;
    // A desktop without a handler for the address would otherwise leave the click unanswered.
    const std::string url = platform::HelpUrl();
    if (!platform::CurrentShell().OpenUrl(url))
        ShowMessage("Die Online-Hilfe '%s' konnte nicht geöffnet werden.", url.c_str());
}

void RunInfoDialog() {
    InfoDialogHandler handler;
    platform::RunDialog(kInfoDialogTemplate, handler);
}

} // namespace velmar
