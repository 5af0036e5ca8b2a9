// velmar-cli apply with the layer operations, and the lock state that info shows.
#include "tests/cli/CliFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace velmar::clitest;

// Runs the layer commands through the tool and judges them by the saved file rather than by state
// in memory. Apply performs one list of operations on a fixed input and writes Out(); Info then
// starts the tool again to list the layers of that file, so it needs a successful Apply before it.
// Refusals are told by the exit code, the message and the absence of an output file.
class LayerCliTest : public CliFixture {
protected:
    std::string In() const { return std::string(VELMAR_TEST_DATA) + "/editing/objects.velMar"; }
    std::string Out() const { return Scratch("out.velMar"); }

    // All operations go to one process, so a selection or lock made by an earlier one still holds
    // for those after it, and their order matters.
    CliRun Apply(const std::vector<std::string>& operations) const {
        std::vector<std::string> args = {"apply", In(), Out()};
        args.insert(args.end(), operations.begin(), operations.end());
        return Cli(args);
    }
    std::string Info() const { return Cli({"info", Out()}).out; }
};

TEST_F(LayerCliTest, LayersAreMadeNamedHiddenLockedAndFilled) {
    // Main starts with 5 objects and keeps 4 once T has moved. Leer ends as Notizen, and Weg is
    // made and deleted again, so 3 layers remain.
    const CliRun run =
        Apply({"layer-new",  "Beschriftung", "select-name",  "T",    "move-to-layer", "Beschriftung",
               "layer-new",  "Leer",         "layer-lock",   "Main", "layer-select",  "Beschriftung",
               "layer-hide", "Beschriftung", "layer-rename", "Leer", "Notizen",       "layer-new",
               "Weg",        "layer-delete", "Weg"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Info().substr(0, Info().find("Grenzen")), "Ebenen: 3\n"
                                                        "Ebene 1 \"Main\" sichtbar, gesperrt, 4 Objekte\n"
                                                        "Ebene 2 \"Beschriftung\" verborgen, 1 Objekt\n"
                                                        "Ebene 3 \"Notizen\" sichtbar, 0 Objekte\n"
                                                        "Pfade: 4\n"
                                                        "Texte: 1\n"
                                                        "Hotspots: 0\n"
                                                        "Gruppen: 1\n");
    const std::string written = Content(Out());
    // A small letter in the layer line marks what is switched off: eVP is the locked Main, EvP the
    // hidden Beschriftung.
    EXPECT_NE(written.find("\r\nLayer eVP Main\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("\r\nLayer EvP Beschriftung\r\n\r\nTextObject T\r\n"), std::string::npos)
        << written;

    // A locked layer keeps its objects out of every later command.
    ASSERT_EQ(Cli({"apply", Out(), Scratch("again.velMar"), "select-all", "delete", "layer-unlock", "Main"})
                  .exitCode,
              0);
    // The lock was read back from the written file, so select-all and delete left the 4 objects
    // alone; the missing "gesperrt" shows that the unlocking worked.
    EXPECT_NE(Cli({"info", Scratch("again.velMar")}).out.find("\"Main\" sichtbar, 4 Objekte"),
              std::string::npos);
}

TEST_F(LayerCliTest, UndoTakesBackOneLayerOperation) {
    ASSERT_EQ(Apply({"layer-new", "Neu", "layer-rename", "Main", "Haupt", "undo"}).exitCode, 0);
    // The single undo reverts the rename, while Neu, made one step earlier, stays.
    EXPECT_NE(Info().find("Ebene 1 \"Main\" sichtbar, 5 Objekte\nEbene 2 \"Neu\""), std::string::npos)
        << Info();
}

TEST_F(LayerCliTest, MissingLayersTheLastLayerAndLockedTargetsAreBadInput) {
    const std::vector<std::vector<std::string>> refused = {
        {"layer-select", "Nirgends"},
        {"layer-hide", "Nirgends"},
        {"layer-rename", "Nirgends", "X"},
        {"layer-delete", "Main"},
        {"layer-lock", "Main", "select-all", "move-to-layer", "Main"},
        // Drawing into a locked current layer would add nothing.
        {"layer-lock", "Main", "iso-rect", "left", "0", "0", "10", "10"},
        {"layer-lock", "Main", "iso-circle", "top", "0", "0", "10"},
        {"layer-lock", "Main", "polygon", "5", "10"},
        {"layer-lock", "Main", "circle", "10", "0", "360"},
        {"layer-lock", "Main", "sine", "10", "0", "360"},
        {"layer-lock", "Main", "spiral", "10", "2", "archimedean"},
    };
    // In the lists that begin with layer-lock the lock itself succeeds, yet the refusal after it
    // discards the whole run: no file is written.
    for (const auto& operations : refused) {
        const CliRun run = Apply(operations);
        EXPECT_EQ(run.exitCode, 1) << operations.back();
        EXPECT_NE(run.err.find("velmar-cli: "), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(Out())) << operations.back();
    }
    EXPECT_EQ(Apply({"layer-rename", "Main"}).exitCode, 2) << "a missing argument is bad usage";
}

} // namespace
