// The info dialog's help button.
#include "app/InfoDialog.h"

#include "platform/Shell.h"

namespace velmar {

void InfoDialogHandler::OnCommand(platform::DialogControls&, int id, platform::Notification notification) {
    if (id == kOnlineHelpButton && notification == platform::Notification::Clicked)
        platform::CurrentShell().OpenUrl(platform::HelpUrl());
}

void RunInfoDialog() {
    InfoDialogHandler handler;
    platform::RunDialog(kInfoDialogTemplate, handler);
}

} // namespace velmar
