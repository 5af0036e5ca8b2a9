// The printer: its description for the dialogs, the setup chooser, and printing one page.
#pragma once

#include <functional>
#include <string>

namespace velmar::platform {

class DeviceContext;

// The printable area of the page, in device pixels, and the device's resolution.
struct PageGeometry {
    int width = 0;  // printable width in pixels
    int height = 0; // printable height in pixels
    int dpiX = 1;   // pixels per inch, at least 1
    int dpiY = 1;
};

class Printer {
public:
    virtual ~Printer() = default;
    // The chosen printer (the default one until another is chosen): its name, "\r\n" and where it
    // prints to; empty when there is none.
    virtual std::string Description() = 0;
    // Shows the printer-setup chooser; cancelling keeps the printer chosen before.
    virtual void Choose() = 0;
    // Prints one page as a job called title: draw receives the page's device context, whose
    // coordinates are pixels from the top-left of the printable area. False when no job started.
    virtual bool PrintPage(const std::string& title,
                           const std::function<void(DeviceContext& dc, const PageGeometry& page)>& draw) = 0;
};

// The printer in use; without a window there is none (empty description, nothing printed).
Printer& CurrentPrinter();
// Installs a printer (not owned); null restores the missing one.
void SetPrinter(Printer* printer);

} // namespace velmar::platform
