/*
 * Follows input from its sources to what a frame of the game reads. SDL events, named key events
 * and scripted input are handed to Input, and the bindings turn key names into axes and buttons;
 * the tests step a frame before they read the result. A recording can take the place of live
 * input, so other tests write recordings to the temporary directory, replay them and compare
 * frames, or damage them and expect a refusal that names the line. Bindings files are tested for
 * what an error leaves unchanged as well as for the error itself.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/content/ContentReader.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"
#include "engine/platform/Application.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {
// Only the type, the key symbol and the repeat flag are set; the rest of the event is zero, the
// scan code included. SDL marks the key-downs of a held key with a nonzero repeat.
SDL_Event Key(SDL_Keycode sym, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}
SDL_Event PadButton(SDL_GameControllerButton b, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.button = static_cast<Uint8>(b);
    return e;
}
// `v` is SDL's raw reading, from -32768 to 32767, not yet scaled to an axis value.
SDL_Event PadAxis(SDL_GameControllerAxis a, Sint16 v) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = static_cast<Uint8>(a);
    e.caxis.value = v;
    return e;
}
// The platform's event queue, as the game's event pump reads it.
struct EventQueue {
    // SDL counts the starts and stops of a subsystem, so this pair leaves events running if
    // something else has started them too.
    EventQueue() { SDL_InitSubSystem(SDL_INIT_EVENTS); }
    ~EventQueue() { SDL_QuitSubSystem(SDL_INIT_EVENTS); }
};
}  // namespace

TEST(Input, KeysAndControllersMakeTheNamedAxesAndButtons) {
    // Declared before the world, so it is destroyed after it and the event subsystem outlasts
    // everything that reads from it.
    EventQueue queue;
    TestWorld w;
    Input& in = w.Input();
    // SDL_PushEvent copies the event, so the address of the parameter is good enough. Each event
    // is pumped at once, without a frame in between, so a press and its release reach Input before
    // the same frame.
    auto feed = [&](SDL_Event e) {
        SDL_PushEvent(&e);
        SdlInput::PumpEvents(in, nullptr);
    };
    // The events are fed between two frames, and the other fields are what the first frame after
    // them must show. They are filled by position, so their order must match the rows below.
    struct Case {
        std::vector<SDL_Event> events;
        float horizontal, vertical;
        bool jumpDown, jumpHeld, attackDown;
    };
    // Half a stick gives 16384 / 32767, about 0.5, with no rescaling for the dead zone, while 3000
    // / 32767, about 0.09, gives 0. SDL's vertical axis grows downwards, so -32767 has to come out
    // as +1. Left and Right together cancel to 0. The Z tap is over before the frame, yet that
    // frame must report Jump both down and held.
    const Case cases[] = {
        {{Key(SDLK_RIGHT, true)}, 1, 0, false, false, false},
        {{Key(SDLK_a, true)}, -1, 0, false, false, false},
        {{Key(SDLK_w, true), Key(SDLK_SPACE, true)}, 0, 1, true, true, false},
        {{Key(SDLK_SPACE, true), Key(SDLK_SPACE, true, true)}, 0, 0, true, true, false},  // repeats ignored
        {{Key(SDLK_z, true), Key(SDLK_z, false)}, 0, 0, true, true, false},  // a tap between frames counts
        {{Key(SDLK_LCTRL, true)}, 0, 0, false, false, true},
        {{Key(SDLK_x, true)}, 0, 0, false, false, true},
        {{Key(SDLK_LEFT, true), Key(SDLK_RIGHT, true)}, 0, 0, false, false, false},
        {{PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 16384)}, 16384 / 32767.0f, 0, false, false, false},
        {{PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 3000)}, 0, 0, false, false, false},  // inside the dead zone
        {{PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -32767)}, 0, 1, false, false, false},  // stick up is up
        {{PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true), PadButton(SDL_CONTROLLER_BUTTON_A, true)}, -1, 0, true, true,
         false},
        {{PadButton(SDL_CONTROLLER_BUTTON_X, true)}, 0, 0, false, false, true},
    };
    for (const Case& c : cases) {
        // All cases share one Input. Without the release and the frame after it, the Space held by
        // the third case would still be down in the fourth, whose press would then be no new one.
        in.ReleaseAll();
        w.StepFrames(1);
        for (const SDL_Event& e : c.events) feed(e);
        w.StepFrames(1);
        // The case number comes from the element's address in the array, so the loop variable must
        // stay a reference; a copy would give a meaningless difference.
        std::size_t i = static_cast<std::size_t>(&c - cases);
        EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), c.horizontal) << "case " << i;
        EXPECT_FLOAT_EQ(in.GetAxis("Vertical"), c.vertical) << "case " << i;
        EXPECT_EQ(in.GetButtonDown("Jump"), c.jumpDown) << "case " << i;
        EXPECT_EQ(in.GetButton("Jump"), c.jumpHeld) << "case " << i;
        EXPECT_EQ(in.GetButtonDown("Attack"), c.attackDown) << "case " << i;
        // No event is fed before this frame. Keys that were never released are still held, but
        // their press belongs to the frame before.
        w.StepFrames(1);
        EXPECT_FALSE(in.GetButtonDown("Jump")) << "down lasts one frame, case " << i;
    }
}

TEST(Input, OnlyClosingTheWindowQuits_EscapeIsTheGamesKey) {
    EventQueue queue;
    TestWorld w;
    // The quit flag belongs to the process and not to this world, so a request left by another
    // test has to be cleared first.
    Application::ResetQuit();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    SdlInput::PumpEvents(w.Input(), nullptr);
    EXPECT_TRUE(Application::quitRequested());

    // Escape reaches the game as a key (the pause menu, back in the menus) and ends nothing.
    Application::ResetQuit();
    // Binding Escape to a button lets the test see that the key arrived, not merely that nothing
    // quit.
    w.Input().bindings().buttons["Back"] = {"Escape"};
    // F11 goes through the same pump and must not ask to quit either.
    for (SDL_Event e : {Key(SDLK_ESCAPE, true), Key(SDLK_F11, true)}) {
        SDL_PushEvent(&e);
        SdlInput::PumpEvents(w.Input(), nullptr);
    }
    w.StepFrames(1);
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_TRUE(w.Input().GetButtonDown("Back"));
}

TEST(Input, ASettingsFileOverridesTheTable) {
    TestWorld w;
    std::string dir = ::testing::TempDir();
    // Only Jump and Horizontal are given, so Attack can show that actions the file leaves out keep
    // their keys.
    std::ofstream(dir + "bindings.json") << R"({"buttons": {"Jump": ["Up"]}, "axes": {"Horizontal": {"negative": ["J"], "positive": ["L"]}}})";
    // Jump is a bare string here, where the file above gives a list of key names.
    std::ofstream(dir + "broken.json") << R"({"buttons": {"Jump": "Up"}})";
    InputBindings& b = w.Input().bindings();
    std::vector<std::string> errors;
    // The two failing loads come first, on the same bindings the good file is loaded into
    // afterwards, so the check of Jump's default keys is made before anything could rightly change
    // them.
    EXPECT_FALSE(b.LoadFile(dir + "broken.json", &errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("buttons.Jump"), std::string::npos) << errors[0];
    EXPECT_EQ(b.buttons["Jump"], (std::vector<std::string>{"Space", "Z", "pad:a"})) << "nothing changed";
    errors.clear();
    EXPECT_FALSE(b.LoadFile(dir + "missing.json", &errors));
    EXPECT_EQ(errors.size(), 1u);
    errors.clear();
    // The message is evaluated only when the load fails, so front() isn't called on the empty list
    // of a successful load.
    ASSERT_TRUE(b.LoadFile(dir + "bindings.json", &errors)) << errors.front();
    // KeyEvent takes the key by the name the bindings use, so no SDL event or queue is needed
    // here.
    w.Input().KeyEvent("L", true);
    w.Input().KeyEvent("Up", true);
    w.StepFrames(1);
    EXPECT_FLOAT_EQ(w.Input().GetAxis("Horizontal"), 1);
    EXPECT_TRUE(w.Input().GetButtonDown("Jump"));
    EXPECT_EQ(b.buttons["Attack"], (std::vector<std::string>{"X", "Left Ctrl", "pad:x"})) << "the rest stays";
}

TEST(Input, ADamagedRecordingIsRefusedWithItsLine) {
    TestWorld w;
    std::string file = ::testing::TempDir() + "damaged.rec";
    // The second line is a good frame, which shows that a file is refused for a mistake further on
    // and that the frames before it don't start a replay.
    std::ofstream(file) << "{\"format\":\"nightspire-input\",\"version\":1,\"seed\":3}\n"
                        << "{\"axes\":{},\"held\":[],\"down\":[]}\n"
                        << "{\"axes\":{\"Horizontal\":\"fast\"},\"held\":[],\"down\":[]}\n";
    EXPECT_FALSE(w.Input().StartReplay(file));
    EXPECT_TRUE(w.Log().Contains("line 3"));
    EXPECT_FALSE(w.Input().replaying());
    std::ofstream(file) << "garbage\n";
    EXPECT_FALSE(w.Input().StartReplay(file));
    // No file has this name, and that too must come back as false.
    EXPECT_FALSE(w.Input().StartReplay(file + ".none"));
}

// A run of identical frames is one line with its count; the replay gives back every frame, in
// order, from the folded file as from one written a line a frame.
TEST(Input, RunsOfIdenticalFramesAreFoldedAndReplayFrameForFrame) {
    const std::string file = ::testing::TempDir() + "folded.rec";
    // Holds just the last two frames of the run, which become frames 75 and 76 of the replay.
    std::vector<InputFrame> played;
    {
        // The world lives only in this block, so the recording is over before the file is read
        // below.
        TestWorld w;
        ASSERT_TRUE(w.Input().StartRecording(file, {.seed = 5, .scene = "Floor1", .language = "English", .platform = "pc"}));
        w.StepFrames(40);  // standing
        w.Input().ScriptAxis("Horizontal", 1);
        w.StepFrames(30);  // walking
        w.Input().ScriptHold("Jump");
        w.StepFrames(3);  // the first frame has the jump going down, the next two only hold it
        w.Input().ScriptHold("Jump", false);
        // The hold ends and a tap follows before the same frame, so Jump must count as pressed
        // anew: frame 73 has it in `down`, unlike frames 71 and 72, which only hold it.
        w.Input().ScriptTap("Jump");
        w.StepFrames(1);
        w.Input().ScriptTap("Jump");
        w.StepFrames(1);  // two taps in a row are two identical frames
        w.Input().ScriptAxis("Horizontal", 0);
        for (int i = 0; i < 2; ++i) {
            w.StepFrames(1);
            played.push_back(w.Input().frame());
        }
    }
    std::vector<std::string> lines;
    {
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    // The header and six runs of 40, 30, 1, 2, 2 and 2 frames, 77 in all. A press differs from a
    // hold, so the three frames of the held jump make two lines, while the two taps are equal and
    // share one.
    ASSERT_EQ(lines.size(), 7u) << "header, standing, walking, jump down, jump held, two taps, standing again";
    EXPECT_NE(lines[1].find("\"count\":40"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[3].find("count"), std::string::npos) << "a frame that comes once has no count: " << lines[3];
    EXPECT_NE(lines[5].find("\"count\":2"), std::string::npos) << lines[5];

    // The same run unfolded, a line a frame, as recordings were written before.
    const std::string unfolded = ::testing::TempDir() + "unfolded.rec";
    {
        std::ofstream out(unfolded);
        out << lines[0] << '\n';
        // A line without a count stands for one frame, hence the default of 1. The count is erased
        // before the line is repeated, otherwise each of the 40 standing lines would again mean 40
        // frames.
        for (std::size_t i = 1; i < lines.size(); ++i) {
            Json j = Json::parse(lines[i]);
            const int n = j.value("count", 1);
            j.erase("count");
            for (int k = 0; k < n; ++k) out << j.dump() << '\n';
        }
    }
    // Both files must pass the same checks, so the folding can't be noticed by whoever replays
    // them.
    for (const std::string& f : {file, unfolded}) {
        SCOPED_TRACE(f);
        TestWorld w;
        ASSERT_TRUE(w.Input().StartReplay(f));
        std::vector<InputFrame> frames;
        // The end is tested before each step, so `frames` gets one entry for each recorded frame
        // and its size is the length of the replay.
        while (!w.Input().replayFinished()) {
            w.StepFrames(1);
            frames.push_back(w.Input().frame());
        }
        ASSERT_EQ(frames.size(), 77u);
        // Counted from 0, standing is frames 0 to 39, walking 40 to 69, the press 70, the hold 71
        // and 72, the taps 73 and 74, and standing again 75 and 76. The indices here lie on the
        // borders, where a count off by one would show.
        EXPECT_FLOAT_EQ(frames[39].axes["Horizontal"], 0);
        EXPECT_FLOAT_EQ(frames[40].axes["Horizontal"], 1);
        EXPECT_EQ(frames[70].down, (std::set<std::string>{"Jump"}));
        EXPECT_TRUE(frames[71].down.empty());
        EXPECT_EQ(frames[72].held, (std::set<std::string>{"Jump"}));
        EXPECT_EQ(frames[73].down, (std::set<std::string>{"Jump"}));
        EXPECT_EQ(frames[74].down, (std::set<std::string>{"Jump"}));
        // These compare the whole frame with the one the live run had, not just a single axis or
        // button.
        EXPECT_EQ(frames[75], played[0]);
        EXPECT_EQ(frames[76], played[1]);
    }
}

// A damaged count is refused, naming the file and the line, and nothing of the file is played.
TEST(Input, ADamagedCountIsRefusedWithItsFileAndLine) {
    // A count of 1 is refused as well, since a frame that comes once is written without one.
    // 18446744073709551615 is the largest unsigned 64-bit number, so it must not wrap into a small
    // or negative count. The last one is judged together with the line before it: 30 + 9999990 is
    // 10000020 frames.
    const std::pair<const char*, const char*> cases[] = {
        {R"("count":"many")", "count: expected a whole number"}, {R"("count":-3)", "count: expected a whole number"},
        {R"("count":2.5)", "count: expected a whole number"},    {R"("count":0)", "count: expected a whole number"},
        {R"("count":1)", "count: expected a whole number"},      {R"("count":18446744073709551615)", "more frames than"},
        {R"("count":9999990)", "too many frames"},  // with the 30 before it, over what a recording holds
    };
    for (const auto& [count, logged] : cases) {
        SCOPED_TRACE(count);
        TestWorld w;
        const std::string file = ::testing::TempDir() + "badcount.rec";
        std::ofstream(file) << R"({"format":"nightspire-input","seed":3,"version":4,"scene":"Floor1","language":"English","platform":"pc","options":{}})"
                            << "\n{\"axes\":{},\"held\":[],\"down\":[],\"count\":30}\n{\"axes\":{},\"held\":[],\"down\":[]," << count
                            << "}\n";
        EXPECT_FALSE(w.Input().StartReplay(file));
        EXPECT_FALSE(w.Input().replaying());
        EXPECT_TRUE(w.Log().Contains(file + ": line 3: ")) << w.Log().Dump();
        EXPECT_TRUE(w.Log().Contains(logged)) << w.Log().Dump();
    }
}

// The first line says where the run starts from version 2 on; a version-1 file still reads,
// with no start, and a version this game does not know is refused, naming it.
TEST(Input, RecordingHeadersOfEachVersion) {
    // A complete version 1 header with one extra field, so its depth is the reason left to refuse
    // it. The table below keeps only a pointer to this text, so the string must live as long as
    // the table.
    const std::string nested = R"({"format":"nightspire-input","seed":3,"version":1,"x":)" + std::string(100'000, '[') +
                               std::string(100'000, ']') + "}";
    // `scene` and `options` are compared only for a header that reads, `logged` only for one that
    // is refused. `options` is last and has a default, so most rows can leave it out.
    struct Case {
        const char* name;
        const char* line;
        bool reads;
        const char* scene;   // as read
        const char* logged;  // in the error when refused
        std::map<std::string, int> options = {};  // as read
    };
    // What a header must hold grows with its version: a bare version 1 reads with an empty scene,
    // version 2 is refused without its scene, and version 3 also without its options.
    const Case cases[] = {
        {"version 1", R"({"format":"nightspire-input","seed":3,"version":1})", true, "", ""},
        {"version 2", R"({"format":"nightspire-input","language":"Spanish","platform":"android","scene":"Floor2","seed":3,"version":2})",
         true, "Floor2", ""},
        {"version 3", R"({"format":"nightspire-input","language":"English","options":{"gameSpeed":60,"invincible":1},"platform":"pc","scene":"Floor2","seed":3,"version":3})",
         true, "Floor2", "", {{"gameSpeed", 60}, {"invincible", 1}}},
        {"version 3 without its options", R"({"format":"nightspire-input","language":"English","platform":"pc","scene":"Floor2","seed":3,"version":3})",
         false, "", "options"},
        {"an option that is no number", R"({"format":"nightspire-input","language":"English","options":{"gameSpeed":"slow"},"platform":"pc","scene":"Floor2","seed":3,"version":3})",
         false, "", "options.gameSpeed"},
        {"a later version", R"({"format":"nightspire-input","language":"English","platform":"pc","scene":"Floor2","seed":3,"version":5})",
         false, "", "version 5 is not one this game reads"},
        {"version 0", R"({"format":"nightspire-input","seed":3,"version":0})", false, "", "version 0"},
        {"no version", R"({"format":"nightspire-input","seed":3})", false, "", "version"},
        {"version 2 without its scene", R"({"format":"nightspire-input","language":"English","platform":"pc","seed":3,"version":2})",
         false, "", "scene"},
        {"a scene that is a number", R"({"format":"nightspire-input","language":"English","platform":"pc","scene":7,"seed":3,"version":2})",
         false, "", "scene"},
        {"nested 100,000 deep", nested.c_str(), false, "", "not an input recording"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld w;
        std::string file = ::testing::TempDir() + "header.rec";
        // An ordinary frame follows each header, so the first line is the only one that can cause
        // a refusal.
        std::ofstream(file) << c.line << "\n{\"axes\":{},\"held\":[],\"down\":[]}\n";
        // A new header for each case, so a scene or option read from one file can't pass for one
        // read from the next.
        RecordingHeader header;
        // The header can be read on its own, without an Input object, or handed out by
        // StartReplay. Both must give the same verdict on the same file.
        EXPECT_EQ(Input::ReadHeader(file, header), c.reads);
        EXPECT_EQ(w.Input().StartReplay(file, &header), c.reads);
        if (c.reads) {
            EXPECT_EQ(header.seed, 3u);
            EXPECT_EQ(header.scene, c.scene);
            EXPECT_EQ(header.options, c.options);
        } else {
            EXPECT_TRUE(w.Log().Contains(c.logged)) << w.Log().Dump();
        }
    }
    // What is recorded reads back as it was given.
    TestWorld w;
    std::string file = ::testing::TempDir() + "written.rec";
    ASSERT_TRUE(w.Input().StartRecording(
        file, {.seed = 9, .scene = "Floor4", .language = "Spanish", .platform = "android", .options = {{"halfDamage", 1}}}));
    // Recording is still going on when the header is read back below, so the header must already
    // be in the file by then.
    w.StepFrames(2);
    RecordingHeader back;
    ASSERT_TRUE(Input::ReadHeader(file, back));
    // The version wasn't among the values given to StartRecording; the written file has to carry
    // the current one by itself.
    EXPECT_EQ(back.version, RecordingHeader::CurrentVersion);
    EXPECT_EQ(back.seed, 9u);
    EXPECT_EQ(back.scene, "Floor4");
    EXPECT_EQ(back.language, "Spanish");
    EXPECT_EQ(back.platform, "android");
    EXPECT_EQ(back.options, (std::map<std::string, int>{{"halfDamage", 1}}));
}

// An unknown name is an error that names it; that action keeps its default and the rest
// of the file still counts.
TEST(Input, UnknownActionsAndKeysAreNamedAndKeepTheirDefaults) {
    TestWorld w;
    std::string file = ::testing::TempDir() + "bindings-unknown.json";
    // Four mistakes among good entries: the key "Spacebar", the button "Jmup", the key "Rihgt" and
    // the axis "Sideways". The keys for Attack and Vertical are good and must take effect.
    std::ofstream(file) << R"({"buttons": {"Jump": ["Spacebar"], "Attack": ["space"], "Jmup": ["J"]},
                               "axes": {"Horizontal": {"negative": ["J"], "positive": ["Rihgt"]},
                                        "Vertical": {"analog": "pad:lefty", "negative": ["pad:dpdown"]},
                                        "Sideways": {"negative": ["Q"]}}})";
    InputBindings& b = w.Input().bindings();
    std::vector<std::string> errors;
    // False here means that something in the file was wrong, not that nothing was taken from it:
    // Attack and Vertical are changed all the same.
    EXPECT_FALSE(b.LoadFile(file, &errors));
    // The errors are joined into one text, so the checks don't depend on the order they were
    // reported in.
    std::string all;
    for (const std::string& e : errors) all += e + "\n";
    struct Named {
        const char* text;
    };
    for (Named n : {Named{"buttons.Jump: no key is called \"Spacebar\""}, Named{"buttons.Jmup: no button is called"},
                    Named{"axes.Horizontal.positive: no key is called \"Rihgt\""}, Named{"axes.Sideways: no axis"}})
        EXPECT_NE(all.find(n.text), std::string::npos) << n.text << " in\n" << all;
    // Exactly four, so the good entries, among them "space" in lower case, must not be reported.
    EXPECT_EQ(errors.size(), 4u) << all;
    EXPECT_NE(all.find(file), std::string::npos) << "the file is named";
    InputBindings defaults = InputBindings::Defaults();
    EXPECT_EQ(b.buttons["Jump"], defaults.buttons["Jump"]) << "a bad key keeps the action's default";
    EXPECT_EQ(b.axes["Horizontal"].positive, defaults.axes["Horizontal"].positive);
    // "J" is a good key, but it came with a bad one for the other direction. Taking it alone would
    // leave an axis with one side from the file and the other from the defaults.
    EXPECT_EQ(b.axes["Horizontal"].negative, defaults.axes["Horizontal"].negative) << "taken whole or not at all";
    // The file says "space" and the binding is stored as "Space", the spelling its key events
    // carry; kept as written, it would not equal that name.
    EXPECT_EQ(b.buttons["Attack"], (std::vector<std::string>{"Space"})) << "good entries count, spelled as events spell them";
    EXPECT_EQ(b.axes["Vertical"].negative, (std::vector<std::string>{"pad:dpdown"}));
    // Asked with count() because operator[] would itself add the name to the map.
    EXPECT_FALSE(b.buttons.count("Jmup"));
}
