// Routes what the controls of a template report (clicks, text changes, focus, choices, owner
// drawing) to a dialog handler.
#pragma once

#include "platform/DialogControls.h"

#include <QWidget>

namespace velmar::platform {

// Connects every control of root that carries an id. In a dialog, OK asks the handler and ends
// the dialog, Cancel rejects it.
void ConnectControls(QWidget& root, DialogHandler& handler, DialogControls& controls);

} // namespace velmar::platform
