// The info dialog 103: version text, OK and "Online-Hilfe".
#pragma once

#include "platform/DialogControls.h"

namespace velmar {

constexpr int kInfoDialogTemplate = 103;
constexpr int kOnlineHelpButton = 1097;

class InfoDialogHandler : public platform::DialogHandler {
public:
    // "Online-Hilfe" opens the help address (or says that it could not); the dialog stays open.
    void OnCommand(platform::DialogControls& controls, int id, platform::Notification notification) override;
};

// Shows the dialog modally.
void RunInfoDialog();

} // namespace velmar
