// The notice of a command that ran out of memory.
#include "app/commands/OutOfMemory.h"

#include "platform/Ui.h"

namespace velmar {

void ReportOutOfMemory() {
    ShowMessage("Nicht genug Speicher; der Befehl wurde abgebrochen.");
}

} // namespace velmar
