// platform::Printer over QPrinter and QPrintDialog (CUPS printers, or a PDF file chosen in the
// dialog when there is no printer).
#pragma once

#include "platform/Printer.h"

#include <QPointer>
#include <QWidget>
#include <memory>

class QPrinter;

namespace velmar::platform {

class QtPrinter : public Printer {
public:
    explicit QtPrinter(QWidget* owner);
    ~QtPrinter() override;
    std::string Description() override;
    void Choose() override;
    bool PrintPage(const std::string& title,
                   const std::function<void(DeviceContext& dc, const PageGeometry& page)>& draw) override;
    // The Qt printer, made for the default printer on first use.
    QPrinter& Device();

private:
    QPointer<QWidget> owner_;
    std::unique_ptr<QPrinter> printer_;
};

} // namespace velmar::platform
