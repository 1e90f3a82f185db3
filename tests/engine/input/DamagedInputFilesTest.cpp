// Damaged bindings files, recordings and localisation tables: each mistake is named with its
// file and field, quoted short, and nothing aborts (a bindings file nested millions deep used
// to overflow the stack while its error was printed).
#include <gtest/gtest.h>

#include <fstream>

#include "engine/input/InputBindings.h"
#include "engine/platform/Localization.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::ScratchContent;
using testing_support::TestWorld;

namespace {
// One damaged file: `file` is its whole text, `expected` a fragment looked for in the reported
// error or in the log, and `name` the label a failure is printed under.
struct Case {
    const char* name;
    std::string file;
    const char* expected;
};

// Deep(3) is "[[[]]]": every bracket is closed, so the depth is the only thing a reader can object
// to.
std::string Deep(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }
}  // namespace

// Each text has exactly one mistake, because the loop asks for exactly one error. The mistakes sit
// in different entries, yet Jump is compared with its default after each of them.
TEST(DamagedInputFiles, EveryMistakeInABindingsFileNamesItsEntry) {
    const Case cases[] = {
        {"nested 3,000,000 deep", R"({"buttons": {"Jump": )" + Deep(3'000'000) + "}}", "nested deeper than 64 levels"},
        {"a key that is a tree", R"({"buttons": {"Jump": [{"a": [[[1]]]}]}})", "buttons.Jump: expected key names, found an object"},
        {"a long key name", R"({"buttons": {"Jump": [")" + std::string(2'000'000, 'k') + R"("]}})",
         "buttons.Jump: no key is called \"kkkk"},
        {"a long action name", R"({"buttons": {")" + std::string(2'000'000, 'a') + R"(": ["Z"]}})", "no button is called \"aaaa"},
        {"an analog axis that is a list", R"({"axes": {"Horizontal": {"analog": [1, 2]}}})",
         "axes.Horizontal.analog: no controller axis is called a list"},
        {"deadZone 1e39", R"({"deadZone": 1e39})", "deadZone: expected a number from 0 up to 1"},
    };
    for (const Case& c : cases) {
        // A new world for each case, so a binding changed by one file can't reach the check of the
        // next.
        TestWorld w;
        std::string file = ::testing::TempDir() + "damaged-bindings.json";
        // The unnamed stream is destroyed at the semicolon, which flushes and closes the file
        // before LoadFile opens it.
        std::ofstream(file) << c.file;
        std::vector<std::string> errors;
        EXPECT_FALSE(w.Input().bindings().LoadFile(file, &errors)) << c.name;
        // This has to be an ASSERT, since errors[0] is read right below.
        ASSERT_EQ(errors.size(), 1u) << c.name;
        EXPECT_NE(errors[0].find(file), std::string::npos) << c.name << ": " << errors[0];
        // Only the first 300 characters are printed on a failure, as an error that quoted a
        // 2,000,000 character name whole would flood the output.
        EXPECT_NE(errors[0].find(c.expected), std::string::npos) << c.name << ": " << errors[0].substr(0, 300);
        EXPECT_LT(errors[0].size(), 500u) << c.name << ": quoted whole";
        EXPECT_EQ(w.Input().bindings().buttons["Jump"], InputBindings::Defaults().buttons["Jump"]) << c.name;
    }
}

// An axis is a stick's reading: a recorded ±1e308 replays as ±1, never as a speed that
// throws the hero out of the world.
TEST(DamagedInputFiles, RecordedAxesAreClampedAndABadOneIsNamed) {
    TestWorld w;
    std::string file = ::testing::TempDir() + "axes.rec";
    // A header, then one line for each frame, so each StepFrames(1) below plays the next line.
    // Neither 1e308 nor 7.8e121 fits in a float, whose largest value is about 3.4e38.
    std::ofstream(file) << "{\"format\":\"nightspire-input\",\"version\":1,\"seed\":3}\n"
                        << "{\"axes\":{\"Horizontal\":1e308,\"Vertical\":-1e308},\"held\":[],\"down\":[]}\n"
                        << "{\"axes\":{\"Horizontal\":-0.25,\"Vertical\":7.8e121},\"held\":[],\"down\":[]}\n";
    ASSERT_TRUE(w.Input().StartReplay(file)) << w.Log().Dump();
    w.StepFrames(1);
    EXPECT_EQ(w.Input().GetAxis("Horizontal"), 1);
    EXPECT_EQ(w.Input().GetAxis("Vertical"), -1);
    w.StepFrames(1);
    // A reading already between -1 and 1 comes through unchanged, and -0.25 is exact in binary, so
    // EXPECT_EQ can compare it.
    EXPECT_EQ(w.Input().GetAxis("Horizontal"), -0.25f);
    EXPECT_EQ(w.Input().GetAxis("Vertical"), 1);

    std::ofstream(file) << "{\"format\":\"nightspire-input\",\"version\":1,\"seed\":3}\n"
                        << "{\"axes\":{\"Horizontal\":[0.5]},\"held\":[],\"down\":[]}\n";
    EXPECT_FALSE(w.Input().StartReplay(file));
    EXPECT_TRUE(w.Log().Contains(file + ": line 2: axes.Horizontal: expected a number")) << w.Log().Dump();
}

TEST(DamagedInputFiles, EveryMistakeInALocalisationTableNamesItsTerm) {
    // Apart from the list, each table pairs its mistake with a good term, Quit, which shows
    // whether the rest of the table was still read.
    const Case cases[] = {
        {"a text that is a number", R"({"terms": {"Play": 5, "Quit": "Salir"}})", "Localization/Test.json: terms.Play: expected a text"},
        {"a text that is a tree", R"({"terms": {"Play": {"a": [1]}, "Quit": "Salir"}})", "terms.Play: expected a text, found an object"},
        {"terms a list", R"({"terms": ["Play"]})", "expected { \"terms\""},
        {"nested 3000 deep", R"({"terms": {"Play": )" + Deep(3000) + R"(, "Quit": "Salir"}})", "nested deeper than 64 levels"},
        {"a text of 2,000,000 characters", R"({"terms": {"Play": ")" + std::string(2'000'000, 'p') + R"(", "Quit": "Salir"}})",
         "terms.Play: a text is at most 1024 bytes, found 2000000"},
        {"a term of 2,000,000 characters", R"({"terms": {")" + std::string(2'000'000, 't') + R"(": "x", "Quit": "Salir"}})",
         "terms.tttt"},
    };
    for (const Case& c : cases) {
        ScratchContent content;
        content.Write("Localization/Test.json", c.file);
        // The capture has to exist before SetLanguage, which is the call that reads the table and
        // logs its mistakes.
        LogCapture log;
        // The errors are expected here, so they are kept off the console while the table loads.
        Log::SetEchoToStderr(false);
        Localization::SetLanguage("Test");
        Log::SetEchoToStderr(true);
        EXPECT_TRUE(log.Contains(c.expected)) << c.name << "\n" << log.Dump().substr(0, 2000);
        for (const LogLine& line : log.Lines()) EXPECT_LT(line.text.size(), 600u) << c.name << ": quoted whole";
        // Whatever Play gives after its entry was refused, it must not be the 2,000,000 character
        // text.
        EXPECT_LE(Localization::Translate("Play").size(), 1024u) << c.name;
        // Two cases lose the whole table: the list is recognised by ["Play"] and the deep one by
        // [[[. The tree case has only a single bracket, in [1], so its Quit must still be read.
        bool wholeFileRefused = c.file.find("[\"Play\"]") != std::string::npos || c.file.find("[[[") != std::string::npos;
        if (!wholeFileRefused) {
            EXPECT_EQ(Localization::Translate("Quit"), "Salir") << c.name << ": the other terms read";
        }
    }
    // The language is set for the whole process, so it is put back before other tests translate
    // anything.
    Localization::SetLanguage("English");
}
