// The info dialog's help button.
#include "app/dialogs/InfoDialog.h"

#include "platform/Shell.h"
#include "platform/Ui.h"

#include <string>
#include <vector>

namespace velmar {

// Answers a click on the help button and ignores other notifications. An empty help address leads
// to a message naming the places searched; otherwise the shell is asked to open the address, and a
// refusal is reported with that address. RunInfoDialog supplies the handler for the length of the
// dialog.
void InfoDialogHandler::OnCommand(platform::DialogControls&, int id, platform::Notification notification) {
    if (id != kOnlineHelpButton || notification != platform::Notification::Clicked)
        return;
    // A desktop without a handler for the address would otherwise leave the click unanswered.
    const std::string url = platform::HelpUrl();
    if (url.empty()) {
        const std::vector<std::string> places = platform::HelpFileCandidates();
        std::string list;
        // Empty candidates are skipped, and the separator goes before each name but the first: a,
        // an empty one and b give "a, b".
        for (const std::string& place : places)
            if (!place.empty())
                list += (list.empty() ? "" : ", ") + place;
        ShowMessage("Die Online-Hilfe wurde nicht gefunden: keine der Dateien %s ist vorhanden. Mit der "
                    "Umgebungsvariablen VELMAR_HELP_URL lässt sich eine Adresse angeben.",
                    list.c_str());
        return;
    }
    if (!platform::CurrentShell().OpenUrl(url))
        ShowMessage("Die Online-Hilfe '%s' konnte nicht geöffnet werden.", url.c_str());
}

void RunInfoDialog() {
    InfoDialogHandler handler;
    platform::RunDialog(kInfoDialogTemplate, handler);
}

} // namespace velmar
