// Damaged content files, one table per reader: each mistake gives an error naming the file
// and the field (and the object, where there is one), what can still be read is, and nothing
// aborts. Run under the sanitizer build too: a wrong JSON type used to throw out of the map
// reader, a huge number to reach the physics, a deep tree to overflow the stack.
#include <gtest/gtest.h>

#include "engine/content/ContentReader.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TileMapRenderer.h"
#include "support/TestWorld.h"

using namespace engine;
using testing_support::ScratchContent;
using testing_support::TestWorld;

namespace {

// The brackets balance, so a refusal can only be about the depth and not about broken syntax.
// Nested(2) gives [[1]]. A negative depth must not be passed: the cast would turn it into a huge
// length.
std::string Nested(int depth, const std::string& inner = "1") {
    return std::string(static_cast<std::size_t>(depth), '[') + inner + std::string(static_cast<std::size_t>(depth), ']');
}

// A map with a 7-tile set, a 4×2 ground layer and an object layer: `ground` replaces the
// ground layer's tile numbers, `objects` follows a camera called Good that must always load.
std::string Map(const std::string& objects, const std::string& ground = "0,0,0,0, 1,2,3,7",
                const std::string& extraLayer = "") {
    // The pieces are pasted in as raw JSON. extraLayer stands before Ground, so it becomes layer 0
    // and must bring its own trailing comma, as "3," does. The comma before objects is added only
    // when there are some, because a stray one would spoil the whole file. Good is objects[0], so
    // a case's own object is reported as objects[1].
    return R"({"width": 4, "height": 2, "tilewidth": 32, "tileheight": 32,
      "tilesets": [{"firstgid": 1, "image": "../Tiles/t.png", "tilewidth": 32, "columns": 7, "tilecount": 7}],
      "layers": [)" + extraLayer + R"(
        {"type": "tilelayer", "name": "Ground", "width": 4, "height": 2, "data": [)" + ground + R"(]},
        {"type": "objectgroup", "name": "Objects", "objects": [
          {"id": 1, "name": "Good", "type": "Camera", "x": 0, "y": 0})" + (objects.empty() ? "" : ", ") + objects + "]}]}";
}

// One row of a table. The name labels a failed check, and some tests also compare it to pick out
// rows that behave differently, so renaming a row can change what is checked.
struct Case {
    const char* name;
    std::string file;      // the damaged file's text
    const char* expected;  // in the error
};

}  // namespace

// LoadScene returns false when something in the map was wrong, even though the rest of it was
// built. That is why the result, the log and the objects present are checked separately.
TEST(DamagedContent, EveryMistakeInAMapNamesItsFieldAndTheRestLoads) {
    // 1e39 is valid JSON and fits a double, but not a float, whose largest value is about 3.4e38.
    // The tile set starts at 1 and holds 7, so 1 to 7 are valid and 0 is empty. Cells are (column,
    // row) in a layer 4 wide, so index 5 is cell (1, 1). The top three bits of a tile number are
    // flags and come off first: 4294967295 leaves 536870911. With 8,9,10,11 the first is named and
    // the other three are counted.
    const Case cases[] = {
        {"type as a number", Map(R"({"id": 2, "name": "Bad", "type": 5})"),
         "object \"Bad (id 2)\": field \"type\": expected a text, found 5"},
        {"type as an object", Map(R"({"id": 2, "name": "Bad", "type": {"a": 1}})"), "field \"type\": expected a text"},
        {"x as a text", Map(R"({"id": 2, "name": "Bad", "type": "Camera", "x": "far"})"),
         "object \"Bad (id 2)\": field \"x\": expected a number"},
        {"name as a number", Map(R"({"id": 2, "name": 9, "type": "Camera"})"), "field \"objects[1].name\""},
        {"property type true", Map(R"({"id": 2, "name": "Bad", "type": "Camera", "properties": [{"name": "orthographicSize", "type": true, "value": 1}]})"),
         "object \"Bad (id 2)\": field \"properties[0].type\""},
        {"property not an object", Map(R"({"id": 2, "name": "Bad", "type": "Camera", "properties": [7]})"),
         "field \"properties[0]\": expected an object"},
        {"object property not an id", Map(R"({"id": 2, "name": "Bad", "type": "Camera", "properties": [{"name": "x", "type": "object", "value": "Good"}]})"),
         "field \"properties[0].value\": expected the id of an object"},
        {"layer name a number", Map("", "0,0,0,0, 1,2,3,7", R"({"type": "tilelayer", "name": 12, "width": 1, "height": 1, "data": [1]},)"),
         "object \"layer 0\": field \"name\""},
        {"a bare number in layers", Map("", "0,0,0,0, 1,2,3,7", "3,"), "object \"layer 0\": expected an object"},
        {"position 1e39", Map(R"({"id": 2, "name": "Bad", "type": "Camera", "x": 1e39})"),
         "object \"Bad (id 2)\": field \"x\": expected a number from"},
        {"walkSpeed 1e39", Map(R"({"id": 2, "name": "Bad", "type": "PlayerController", "properties": [{"name": "walkSpeed", "type": "float", "value": 1e39}]})"),
         "field \"PlayerController.walkSpeed\": expected a number within"},
        {"capsule [0.7, 1e30]", Map(R"({"id": 2, "name": "Bad", "type": "CapsuleCollider2D", "properties": [{"name": "size", "type": "string", "value": "[0.7, 1e30]"}]})"),
         "field \"CapsuleCollider2D.size\": expected numbers within"},
        {"capsule [-1, 1e30]", Map(R"({"id": 2, "name": "Bad", "type": "CapsuleCollider2D", "properties": [{"name": "size", "type": "string", "value": "[-1, 1e30]"}]})"),
         "field \"CapsuleCollider2D.size\": every number of a size must be above zero"},
        {"int 7.8e121", Map(R"({"id": 2, "name": "Bad", "type": "SpriteRenderer", "properties": [{"name": "sortingOrder", "type": "int", "value": 7.8e121}]})"),
         "field \"SpriteRenderer.sortingOrder\": expected a whole number"},
        {"int past 32 bits", Map(R"({"id": 2, "name": "Bad", "type": "SpriteRenderer", "properties": [{"name": "sortingOrder", "type": "int", "value": 10000000000}]})"),
         "field \"SpriteRenderer.sortingOrder\": expected a whole number"},
        {"tile 99 of 7", Map("", "0,0,99,0, 1,2,3,7"), "object \"Ground\": field \"data\": cell (2, 0): tile 99 is not in the tile set (tiles 1 to 7)"},
        {"tile negative", Map("", "0,0,0,0, 1,-3,3,7"), "field \"data\": cell (1, 1): expected a tile number, found -3"},
        {"tile 4294967295", Map("", "4294967295,0,0,0, 1,2,3,7"), "field \"data\": cell (0, 0): tile 536870911 is not in the tile set"},
        {"tile a string", Map("", "0,0,0,\"7\", 1,2,3,7"), "field \"data\": cell (3, 0): expected a tile number, found \"7\""},
        {"many bad tiles", Map("", "8,9,10,11, 1,2,3,7"), "cell (0, 0): tile 8 is not in the tile set (tiles 1 to 7) (and 3 more)"},
        {"tile size a text", R"({"tilewidth": "32", "layers": []})", "field \"tilewidth\": expected a whole number"},
        {"a record of fields as the type", Map(R"({"id": 2, "name": "Bad", "type": "CrouchEnemyStateData"})"),
         "field \"type\": \"CrouchEnemyStateData\" is neither a template nor a class"},
        {"nested 5000 deep", Map(R"({"id": 2, "name": "Bad", "type": "Camera", "properties": [{"name": "x", "value": )" + Nested(5000) + "}]}"),
         "nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        // Declared before the world, so the world is destroyed first, while its content still
        // exists. The files have to be written before LoadScene looks for them.
        ScratchContent content;
        content.Write("Tiles/t.png", "not read by the loader");
        content.Write("Scenes/Damaged.tmj", c.file);
        TestWorld w;
        EXPECT_FALSE(w.LoadScene("Damaged")) << c.name;
        EXPECT_TRUE(w.Log().Contains(std::string("Scenes/Damaged.tmj: ")) && w.Log().Contains(c.expected))
            << c.name << "\n" << w.Log().Dump();
        // An object with one bad field is left out whole, not built with a default in its place.
        // Where the mistake is in a tile, a layer or the name itself, no object is called Bad and
        // this holds by itself.
        EXPECT_EQ(w.world().Find("Bad"), nullptr) << c.name;
        // Two rows have no Good to look for. The deep one is refused before its objects are read,
        // and the tile size row does not use Map: its layer list is empty.
        bool wholeFileRefused = std::string(c.name) == "nested 5000 deep" || std::string(c.name) == "tile size a text";
        if (!wholeFileRefused) {
            EXPECT_NE(w.world().Find("Good"), nullptr) << c.name << ": the rest of the map loads";
        }
        // Running frames lets the components that did load update, so a bad value that got through
        // has a chance to show itself.
        w.StepFrames(2);
    }
}

TEST(DamagedContent, ABadTileIsLeftEmptyAndTheGoodOnesDrawn) {
    ScratchContent content;
    content.Write("Tiles/t.png", "x");
    // In row order 99 is cell (1, 0) and the last number is cell (3, 1). Neither is within 1 to 7,
    // even with the flags off 4294967295, so both are expected as 0.
    content.Write("Scenes/Tiles.tmj", Map("", "0,99,0,0, 1,2,3,4294967295"));
    TestWorld w;
    EXPECT_FALSE(w.LoadScene("Tiles"));
    auto* r = w.world().Find("Ground")->GetComponent<TileMapRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->tiles, (std::vector<int>{0, 0, 0, 0, 1, 2, 3, 0}));
}

// Unlike a map, a template is all or nothing: a mistake in a field, a child or a component makes
// Instantiate return null. It is asked for as Things/T, without the Resources folder and the
// extension.
TEST(DamagedContent, EveryMistakeInATemplateNamesItsObjectAndField) {
    // 4294967296 is 2 to the power 32 and would become 0 if cut to 32 bits, so it has to be
    // refused before it is narrowed. The box with a 0 in its size shows that the limit itself is
    // refused, not just negative numbers.
    const Case cases[] = {
        {"name a number", R"({"name": 5, "components": []})", "field \"name\": expected a text"},
        {"child name a number", R"({"name": "T", "children": [{"name": [1], "components": []}]})", "field \"name\""},
        {"position 1e39", R"({"name": "T", "position": [1e39, 0]})", "object \"T\": field \"position\": expected numbers within"},
        {"rotation a text", R"({"name": "T", "rotation": "left"})", "field \"rotation\""},
        {"rotation 1e39", R"({"name": "T", "rotation": 1e39})", "field \"rotation\": expected a number within"},
        {"scale 1e39", R"({"name": "T", "scale": [1, 1e39]})", "field \"scale\": expected numbers within"},
        {"layer past 32 bits", R"({"name": "T", "layer": 4294967296})", "field \"layer\": unknown layer 4294967296"},
        {"walkSpeed 1e39", R"({"name": "T", "components": [{"type": "PlayerController", "fields": {"walkSpeed": 1e39}}]})",
         "object \"T\": field \"PlayerController.walkSpeed\": expected a number within"},
        {"box size zero", R"({"name": "T", "components": [{"type": "BoxCollider2D", "fields": {"size": [0, 1]}}]})",
         "field \"BoxCollider2D.size\": every number of a size must be above zero"},
        {"circle radius negative", R"({"name": "T", "components": [{"type": "CircleCollider2D", "fields": {"radius": -2}}]})",
         "field \"CircleCollider2D.radius\": every number of a size must be above zero"},
        {"capsule [0.7, 1e30]", R"({"name": "T", "components": [{"type": "CapsuleCollider2D", "fields": {"size": [0.7, 1e30]}}]})",
         "field \"CapsuleCollider2D.size\": expected numbers within"},
        {"int 7.8e121", R"({"name": "T", "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": 7.8e121}}]})",
         "field \"SpriteRenderer.sortingOrder\": expected a whole number"},
        {"a long text quoted short", R"({"name": "T", "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": ")" +
                                         std::string(100000, 'x') + R"("}}]})",
         "expected a whole number from -2147483648 to 2147483647, found the text \"xxxxxxxx"},
        {"a record of fields as a component", R"({"name": "T", "components": [{"type": "CrouchEnemyStateData"}]})",
         "\"CrouchEnemyStateData\" is not a component class"},
        {"nested 5000 deep", R"({"name": "T", "components": [{"type": "SpriteRenderer", "fields": {"sortingOrder": )" + Nested(5000) + "}}]}",
         "Resources/Things/T.json: nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        ScratchContent content;
        content.Write("Resources/Things/T.json", c.file);
        TestWorld w;
        EXPECT_EQ(w.Instantiate("Things/T"), nullptr) << c.name;
        EXPECT_TRUE(w.Log().Contains("Things/T") && w.Log().Contains(c.expected)) << c.name << "\n" << w.Log().Dump();
        // An error may quote the value it found, but only its beginning. The row with 100000
        // letters would break this limit if its text were quoted whole.
        for (const LogLine& line : w.Log().Lines()) EXPECT_LT(line.text.size(), 600u) << c.name << ": quoted whole";
        w.StepFrames(2);
    }
}

TEST(DamagedContent, EveryMistakeInAnAnimationNamesItsStateAndField) {
    // An event's frame is an index into its state's own frames: with a single frame the range is 0
    // to 0, so frame 4 is refused. 99999999999 is past 2147483647, the largest 32-bit int.
    const Case cases[] = {
        {"loop a text", R"({"states": {"Idle": {"loop": "yes", "frames": [{"sprite": "a"}]}}})",
         "Animations/A.json: object \"Idle\": field \"loop\": expected true or false"},
        {"frames an object", R"({"states": {"Idle": {"frames": {"sprite": "a"}}}})", "object \"Idle\": field \"frames\": expected a list"},
        {"sprite a number", R"({"states": {"Idle": {"frames": [{"sprite": 3}]}}})", "field \"frames[0].sprite\": expected a text"},
        {"duration 1e39", R"({"states": {"Idle": {"frames": [{"sprite": "a", "duration": 1e39}]}}})",
         "field \"frames[0].duration\": expected a number from"},
        {"event frame 7.8e121", R"({"states": {"Idle": {"frames": [{"sprite": "a"}], "events": [{"frame": 7.8e121, "name": "Hit"}]}}})",
         "field \"events[0].frame\": expected a whole number"},
        {"event past the frames", R"({"states": {"Idle": {"frames": [{"sprite": "a"}], "events": [{"frame": 4, "name": "Hit"}]}}})",
         "field \"events[0].frame\": expected a whole number from 0 to 0"},
        {"event name a list", R"({"states": {"Idle": {"frames": [{"sprite": "a"}], "events": [{"frame": 0, "name": ["Hit"]}]}}})",
         "field \"events[0].name\": expected a text"},
        {"event int past 32 bits", R"({"states": {"Idle": {"frames": [{"sprite": "a"}], "events": [{"frame": 0, "name": "Hit", "int": 99999999999}]}}})",
         "field \"events[0].int\""},
        {"nested 3000 deep", R"({"states": {"Idle": )" + Nested(3000) + "}}", "Animations/A.json: nested deeper than 64 levels"},
        {"cut short", R"({"states": {"Idle": {"frames": [{"sprite": "a")", "Animations/A.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        ScratchContent content;
        content.Write("Animations/A.json", c.file);
        LogCapture log;
        Log::SetEchoToStderr(false);
        EXPECT_EQ(AnimationSet::Load("Animations/A.json"), nullptr) << c.name;
        Log::SetEchoToStderr(true);
        EXPECT_TRUE(log.Contains(c.expected)) << c.name << "\n" << log.Dump();
        // Each row uses the same path, so anything remembered for it must go before the next row
        // writes a different file there.
        AnimationSet::ClearCache();
    }
}

TEST(DamagedContent, EveryMistakeInASpriteSheetNamesItsFrameAndField) {
    // The image is 64 by 64 pixels. 60 + 2147483000 still fits an int and is merely past the edge,
    // while 2147483000 + 2000 is 2147485000, above 2147483647, and could wrap to a negative sum
    // that passes a plain comparison with 64. 1099511627776 is 2 to the power 40, which is 0 when
    // cut to 32 bits.
    const Case cases[] = {
        {"x past 32 bits", R"({"frames": {"Bad": {"x": 1099511627776, "y": 0, "w": 8, "h": 8}}})", "field \"frames.Bad.x\""},
        {"w a text", R"({"frames": {"Bad": {"x": 0, "y": 0, "w": "wide", "h": 8}}})", "field \"frames.Bad.w\": expected a whole number"},
        {"x + w past the image", R"({"frames": {"Bad": {"x": 60, "y": 0, "w": 2147483000, "h": 8}}})", "field \"frames.Bad.w\""},
        {"x + w overflowing int", R"({"frames": {"Bad": {"x": 2147483000, "y": 0, "w": 2000, "h": 8}}})", "field \"frames.Bad.x\""},
        {"pivot 1e39", R"({"frames": {"Bad": {"x": 0, "y": 0, "w": 8, "h": 8, "pivot": [1e39, 0]}}})", "field \"frames.Bad.pivot\""},
        {"frame a number", R"({"frames": {"Bad": 4}})", "field \"frames.Bad\": expected an object"},
        {"pixelsPerUnit 1e39", R"({"pixelsPerUnit": 1e39, "frames": {}})", "field \"pixelsPerUnit\": expected a number from"},
        {"nested 3000 deep", R"({"frames": {"Bad": )" + Nested(3000) + "}}", "nested deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        ScratchContent content;
        std::string file = c.file;
        // A good frame beside the bad one still reads.
        if (file.find("\"frames\": {\"Bad\"") != std::string::npos && std::string(c.name) != "nested 3000 deep") {
            // Only the opening brace is replaced, by a brace, the Good frame and a comma, so Bad
            // follows as the second entry. The deep row is kept out because its whole file is
            // refused, and the pixelsPerUnit row has no Bad to stand beside.
            file.replace(file.find("{\"Bad\""), 1, R"({"Good": {"x": 0, "y": 0, "w": 8, "h": 8}, )");
        }
        content.Write("Sprites/s.json", file);
        LogCapture log;
        Log::SetEchoToStderr(false);
        // The sheet is found from the image's name, s.png leading to s.json. The image itself is
        // not written: its size is passed in, and an atlas comes back even for a refused sheet.
        SpriteAtlas atlas = SpriteAtlas::ForImage("Sprites/s.png", 64, 64);
        EXPECT_FALSE(atlas.Frame("Bad").has_value()) << c.name;
        Log::SetEchoToStderr(true);
        EXPECT_TRUE(log.Contains("Sprites/s.json") && log.Contains(c.expected)) << c.name << "\n" << log.Dump();
        if (file.find("\"Good\"") != std::string::npos) {
            EXPECT_TRUE(atlas.Frame("Good").has_value()) << c.name;
        }
        // Rows that give no usable pixelsPerUnit, 1e39 among them, must still end with a positive
        // one.
        EXPECT_GT(atlas.pixelsPerUnit(), 0) << c.name;
    }
}

TEST(DamagedContent, NestingIsMeasuredOutsideStringsAndBoundedBeforeParsing) {
    // The outer object is level 1, the list 2 and the inner object 3; the brackets in the string
    // are text and do not count.
    EXPECT_EQ(JsonNestingDepth(R"({"a": [1, {"b": "[[[[[[["}]})"), 3);
    EXPECT_EQ(JsonNestingDepth(R"(["\"[[", [[]]])"), 3) << "an escaped quote does not end the string";
    // 64 levels is the last depth accepted and 65 the first refused. The error pointer may be null
    // when the caller does not want the text.
    EXPECT_TRUE(ParseJsonText(Nested(64), nullptr).has_value());
    std::string error;
    EXPECT_FALSE(ParseJsonText(Nested(65), &error).has_value());
    EXPECT_NE(error.find("nested deeper than 64"), std::string::npos) << error;
    // Long enough that code going one call deeper per bracket would run out of stack, so coming
    // back at all is part of the check.
    EXPECT_FALSE(ParseJsonText(std::string(3'000'000, '['), &error).has_value()) << "refused, not parsed";
    // The limit counts bytes. In UTF-8 the é takes the second and third byte, so a cut after two
    // would split it; only the a is kept, and the ellipsis comes on top of the limit.
    EXPECT_EQ(ShortText("aé" + std::string(60, 'b'), 2), "a…") << "never half a character";
}
