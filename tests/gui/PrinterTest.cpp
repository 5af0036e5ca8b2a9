// Printing the drawing through the Qt printer into a PDF file.
#include "WindowFixture.h"

#include "app/commands/PrintCommands.h"
#include "platform/Files.h"
#include "qt/QtPrinter.h"

#include <QPrinter>

namespace velmar::gui {
namespace {

class PrinterTest : public WindowTest {};

TEST_F(PrinterTest, PrintsOnePageIntoAPdfFile) {
    AddRectangle(100, 500, 200, 600);
    platform::QtPrinter printer(&Window());
    const std::string file = testing::TempDir() + "velmar_print.pdf";
    // A file left by an earlier run would let the read below succeed without anything having been
    // printed.
    std::remove(file.c_str());
    printer.Device().setOutputFormat(QPrinter::PdfFormat);
    printer.Device().setOutputFileName(QString::fromStdString(file));
    EXPECT_EQ(printer.Description(), "PDF\r\n" + file);
    ASSERT_TRUE(PrintDocument(Doc(), printer));
    std::string bytes;
    ASSERT_TRUE(platform::ReadWholeFile(file, bytes));
    // Searching backwards from position 0 can match at the very start alone, so this tests that
    // the file begins with the PDF signature.
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
}

// An empty file name turns off Qt's printing to a file. The description is then empty, and
// PrintDocument reports failure instead of starting a job.
TEST_F(PrinterTest, WithoutAPrinterNothingIsPrinted) {
    platform::QtPrinter printer(&Window());
    printer.Device().setOutputFormat(QPrinter::PdfFormat);
    printer.Device().setOutputFileName({});
    EXPECT_EQ(printer.Description(), "");
    EXPECT_FALSE(PrintDocument(Doc(), printer));
}

} // namespace
} // namespace velmar::gui
