// Running out of memory in the editor: the file read or the command stops, the user is told, and
// the drawing that was open stays.
#include "FailingAllocation.h"
#include "WindowFixture.h"

#include "app/commands/CommandDispatch.h"
#include "app/commands/CommandId.h"
#include "app/commands/FileCommands.h"
#include "model/Layer.h"
#include "tests/support/RecordingUi.h"

#include <QCoreApplication>
#include <QEvent>
#include <filesystem>
#include <fstream>
#include <new>

namespace velmar::gui {
namespace {

class OutOfMemoryTest : public WindowTest {};

TEST_F(OutOfMemoryTest, AFileThatDoesNotFitKeepsTheOpenDrawing) {
    AddRectangle(10, 10, 50, 50);
    const std::string path = ::testing::TempDir() + "velmar_many_paths.velMar";
    {
        std::ofstream file(path, std::ios::binary);
        file << "Velmar Version 1.0\r\n\r\nLayer EVP A\r\n\r\n";
        for (int i = 0; i < 2000; ++i)
            file << "M\t" << i << "\t0\r\nL\t1\t1\r\nB\r\n\r\n";
        file << "VelmarEnd\r\n";
    }
    velmar::testing::RecordingUi ui;
    FailAllocationAfter(1000);
    EXPECT_FALSE(OpenFileByName(Doc(), path.c_str()));
    StopFailingAllocations();
    EXPECT_EQ(ui.messages,
              std::vector<std::string>{"Nicht genug Speicher zum Lesen der Datei '" + path + "'."});
    EXPECT_EQ(Doc().CountObjects(), 1u);
    EXPECT_TRUE(Doc().FileName.IsEmpty());
    // With the memory there the same file opens.
    EXPECT_TRUE(OpenFileByName(Doc(), path.c_str()));
    EXPECT_EQ(Doc().CountObjects(), 2000u);
    std::filesystem::remove(path);
}

TEST_F(OutOfMemoryTest, ACommandThatRunsOutIsReportedAndTheEditorGoesOn) {
    PathObject* first = AddRectangle(10, 10, 50, 50);
    AddRectangle(60, 10, 90, 50);
    AddToSelectionForTest(first); // two objects: the projection groups them first
    velmar::testing::RecordingUi ui;
    FailAllocationAfter(0);
    DispatchCommand(Doc(), ToInt(CommandId::IsoLeft));
    StopFailingAllocations();
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Nicht genug Speicher; der Befehl wurde abgebrochen."});
    EXPECT_EQ(Doc().CurrentLayer()->ChildCount(), 2u);
    Command(ToInt(CommandId::IsoLeft));
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(Doc().CurrentLayer()->ChildCount(), 1u); // the group
}

// Mouse tools, the palette and the panels are reached through Qt's event delivery.
TEST_F(OutOfMemoryTest, AnEventWhoseHandlingRunsOutIsDropped) {
    struct Hungry : QObject {
        bool event(QEvent*) override { throw std::bad_alloc(); }
    } receiver;
    velmar::testing::RecordingUi ui;
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(&receiver, &event);
    EXPECT_EQ(ui.messages, std::vector<std::string>{"Nicht genug Speicher; der Befehl wurde abgebrochen."});
}

} // namespace
} // namespace velmar::gui
