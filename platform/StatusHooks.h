// Refreshes that editing operations ask of the window: the status bar's message field and the
// properties panel. The window installs its own hooks; tests install recording ones.
#pragma once

namespace velmar {
class Document;
}

namespace velmar::platform {

class StatusHooks {
public:
    virtual ~StatusHooks() = default;
    // Puts the text into the status bar's message field; null clears it.
    virtual void SetStatusText(const char* text) { (void)text; }
    // Re-reads the selection of the document into the properties panel.
    virtual void RefreshPropertiesPanel(Document& document) { (void)document; }
};

// The hooks in use; silent ones until a window or a test installs its own.
StatusHooks& CurrentStatusHooks();
// Installs hooks (not owned; they must outlive their use). Null restores the silent ones.
void SetStatusHooks(StatusHooks* hooks);

} // namespace velmar::platform
