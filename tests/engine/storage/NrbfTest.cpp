/*
 * Checks the reader and writer of the platform's binary object streams against each other and
 * against the platform's own serialiser. The Peer tests run that serialiser as a separate program:
 * it writes sample files that our reader turns into graphs and then records, and our writer's
 * bytes are compared with those samples and handed back to it to read. The other tests need no
 * such program; they build graphs or raw bytes in memory and feed them to the reader whole, cut
 * short, patched or joined.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/storage/DataFolder.h"
#include "engine/storage/Nrbf.h"
#include "game/scenes/SavableRecords.h"

using namespace engine;
namespace nrbf = engine::nrbf;

namespace {

// The stream-buffer iterators take the bytes as they are, white space included. A file that can't
// be opened gives an empty vector, which ReadAll refuses.
std::vector<std::uint8_t> Bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Accepts exactly one graph: bytes left after it count as a failure. Files holding several graphs
// go through nrbf::Read directly, with an offset kept between calls. On success the caller's error
// is left untouched.
std::optional<nrbf::Graph> ReadAll(const std::vector<std::uint8_t>& bytes, std::string* error = nullptr) {
    nrbf::Graph g;
    std::size_t offset = 0;
    std::string e;
    if (!nrbf::Read(bytes, offset, g, e)) {
        if (error) *error = e;
        return std::nullopt;
    }
    if (offset != bytes.size()) {
        if (error) *error = "trailing bytes";
        return std::nullopt;
    }
    return g;
}

// The platform's own serialiser, run as a separate program.
class Peer : public ::testing::Test {
protected:
    // Runs before each Peer test, so the samples are written afresh each time. The process id in
    // the folder's name keeps test programs running side by side apart. A failed assertion or a
    // skip here keeps the test's body from running.
    void SetUp() override {
#ifndef NIGHTSPIRE_PEER_EXE
        GTEST_SKIP() << "the serialiser peer was not built (mono-mcs missing)";
#else
        exe_ = NIGHTSPIRE_PEER_EXE;
        dir_ = std::filesystem::temp_directory_path() / ("nightspire-peer-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        ASSERT_EQ(std::system(("mono '" + exe_ + "' write '" + dir_.string() + "'").c_str()), 0);
#endif
    }
    void TearDown() override {
        std::error_code ec;
        // The path is still empty when the test was skipped. With an error code passed in, a
        // failed removal doesn't throw during clean-up.
        if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
    }
    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    // What the peer reads in our file.
    std::string PeerReads(const nrbf::Graph& g, const std::string& name) {
        // Our bytes go to a file, the peer prints what it understood into a second one, and the
        // first line of that is the answer. A peer that prints nothing yields an empty line, which
        // none of the expected texts match.
        std::string file = File(name);
        std::string error;
        EXPECT_TRUE(DataFolder::WriteFile(file, nrbf::Write(g), &error)) << error;
        std::string out = File(name + ".txt");
        std::system(("mono '" + exe_ + "' read '" + file + "' > '" + out + "'").c_str());
        std::ifstream in(out);
        std::string line;
        std::getline(in, line);
        return line;
    }
    std::string exe_;
    std::filesystem::path dir_;
};

}  // namespace

TEST_F(Peer, OurReaderReadsEveryRootTypeThePeerWrites) {
    auto i = ReadAll(Bytes(File("int.dat")));
    ASSERT_TRUE(i);
    EXPECT_EQ(i->root.object->typeName, "System.Int32");
    EXPECT_EQ(i->root.object->Find("m_value")->AsInt32(), 42);
    auto f = ReadAll(Bytes(File("single.dat")));
    ASSERT_TRUE(f);
    // Compared without tolerance, since 12.5 has an exact binary form, as do 61.25 and the
    // position's 1.5.
    EXPECT_EQ(f->root.object->Find("m_value")->AsSingle(), 12.5f);
    auto s = ReadAll(Bytes(File("scene.dat")));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->root.object->typeName, "SceneId");
    EXPECT_EQ(s->root.object->libraryName, game::DefaultLibraryName);
    EXPECT_EQ(s->root.object->Find("value__")->AsInt32(), 7);

    auto gd = game::GameData::FromGraph(*ReadAll(Bytes(File("gamedata.dat"))));
    ASSERT_TRUE(gd);
    EXPECT_EQ(gd->timePlaying, 61.25f);
    EXPECT_EQ(gd->score, 1200);
    EXPECT_EQ(gd->deathsNumber, 3);
    EXPECT_EQ(gd->currentSceneId, game::SceneId::Floor3);
    auto hd = game::HeroData::FromGraph(*ReadAll(Bytes(File("herodata.dat"))));
    ASSERT_TRUE(hd);
    EXPECT_EQ(hd->gold, 77);
    EXPECT_EQ(hd->health, 15);
    EXPECT_EQ(hd->currentPosition.ToVector3(), Vector3(1.5f, -2, 0));
    EXPECT_TRUE(game::SceneData::FromGraph(*ReadAll(Bytes(File("scenedata.dat")))));
    auto dd = game::DoorData::FromGraph(*ReadAll(Bytes(File("doordata.dat"))));
    ASSERT_TRUE(dd);
    EXPECT_TRUE(dd->isClosed);
}

TEST_F(Peer, OurWriterWritesWhatThePeerWritesAndThePeerReadsIt) {
    const std::string lib = game::DefaultLibraryName;
    // These values have to stay the ones the peer puts in its samples, because the files are
    // compared byte for byte.
    game::GameData gd{61.25f, 1200, 3, game::SceneId::Floor3};
    game::HeroData hd;
    hd.gold = 77;
    hd.health = 15;
    hd.currentPosition = game::SerializableVector3({1.5f, -2, 0});
    game::DoorData door{true};
    struct Case {
        nrbf::Graph graph;
        std::string peerFile;
        std::string peerReads;
    };
    Case cases[] = {
        {nrbf::Graph::BoxedInt32(42), "int.dat", "Int32 42"},
        {nrbf::Graph::BoxedSingle(12.5f), "single.dat", "Single 12.5"},
        {nrbf::Graph::BoxedEnum("SceneId", 7, lib), "scene.dat", "SceneId Floor7"},
        {gd.ToGraph(lib), "gamedata.dat", "GameData 61.25 1200 3 Floor3"},
        {hd.ToGraph(lib), "herodata.dat", "HeroData 77 15 (1.5,-2,0)"},
        {game::SceneData{}.ToGraph(lib), "scenedata.dat", "SceneData"},
        {door.ToGraph(lib), "doordata.dat", "DoorData True"},
    };
    for (Case& c : cases) {
        EXPECT_EQ(nrbf::Write(c.graph), Bytes(File(c.peerFile))) << "byte for byte as the peer writes " << c.peerFile;
        // The prefix keeps our file from overwriting the peer's sample in the same folder.
        EXPECT_EQ(PeerReads(c.graph, "ours-" + c.peerFile), c.peerReads);
    }
}

TEST(Nrbf, MalformedStreamsAreRefusedWithoutReadingOutOfBounds) {
    game::HeroData hd;
    hd.gold = 5;
    std::vector<std::uint8_t> good = nrbf::Write(hd.ToGraph(game::DefaultLibraryName));
    ASSERT_TRUE(ReadAll(good));
    // Every truncation fails cleanly.
    for (std::size_t n = 0; n < good.size(); ++n) {
        std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<long>(n));
        std::string error;
        EXPECT_FALSE(ReadAll(cut, &error)) << "cut at " << n;
        EXPECT_FALSE(error.empty());
    }
    // Overwrites bytes in a copy without changing its length, so other offsets still hold; the
    // patch has to fit inside the stream.
    auto patched = [&](std::size_t at, std::vector<std::uint8_t> bytes) {
        std::vector<std::uint8_t> b = good;
        std::copy(bytes.begin(), bytes.end(), b.begin() + static_cast<long>(at));
        return b;
    };
    // Zero can mean "not found" because the stream's first byte belongs to the header. If the
    // pattern occurs more than once, the last place wins.
    std::size_t refAt = 0;  // the member reference to the position record
    for (std::size_t i = 0; i + 5 < good.size(); ++i)
        if (good[i] == 9 && good[i + 1] == 3 && good[i + 2] == 0) refAt = i;
    ASSERT_NE(refAt, 0u);
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* says;
    };
    // The fixed offsets hold only for this record and library name. The type name's length is at
    // 0x62, and one length byte plus the 8 letters of HeroData lead to the member count at 0x6b.
    // Counts are little-endian: FF FF FF 7F is 2147483647, while four FF bytes are -1, hence the
    // different messages.
    const Case cases[] = {
        {"no header", patched(0, {0x05}), "header"},
        {"another version", patched(9, {2}), "version"},
        {"a reference to nothing", patched(refAt + 1, {0x63}), "never appears"},
        {"an unknown record", patched(refAt, {0x2A}), "unknown record"},
        {"a huge member count", patched(0x6b, {0xFF, 0xFF, 0xFF, 0x7F}), "members"},
        {"a negative member count", patched(0x6b, {0xFF, 0xFF, 0xFF, 0xFF}), "negative"},
        {"a huge string length", patched(0x62, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}), "ends early"},
        {"no message end", std::vector<std::uint8_t>(good.begin(), good.end() - 1), "ends early"},
        {"an empty array claiming a billion elements",
         {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 15, 1, 0, 0, 0, 0, 0xCA, 0x9A, 0x3B, 8, 11},
         "longer than the stream"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ReadAll(c.bytes, &error)) << c.what;
        // The message is checked too, so a stream refused for some other reason doesn't pass as
        // its case.
        EXPECT_NE(error.find(c.says), std::string::npos) << c.what << ": " << error;
    }
}

TEST(Nrbf, NullRunsReferencesArraysAndSeveralGraphsInOneFile) {
    nrbf::Graph g;
    nrbf::Object* root = g.NewObject();
    root->typeName = "Bag";
    root->libraryName = "Lib";
    nrbf::Object* ints = g.NewObject();
    ints->kind = nrbf::Object::Kind::PrimitiveArray;
    ints->elementType = nrbf::PrimitiveType::Int32;
    ints->elements = {nrbf::Value::Int32(1), nrbf::Value::Int32(-2)};
    nrbf::Object* names = g.NewObject();
    names->kind = nrbf::Object::Kind::StringArray;
    names->elements = {nrbf::Value::String("a"), nrbf::Value::Null(), nrbf::Value::String("ü")};
    root->members = {{"ints", nrbf::Value::Of(ints)}, {"names", nrbf::Value::Of(names)},
                     {"again", nrbf::Value::Of(ints)}, {"nothing", nrbf::Value::Null()}};
    g.root = nrbf::Value::Of(root);
    std::vector<std::uint8_t> one = nrbf::Write(g);
    std::vector<std::uint8_t> two = one;
    two.insert(two.end(), one.begin(), one.end());
    // Kept outside the loop: each read starts where the last one stopped and must end just past
    // its own graph. Both halves are the same bytes with the same object numbers, so the numbers
    // of the first graph must not carry over into the second.
    std::size_t offset = 0;
    for (int k = 0; k < 2; ++k) {
        nrbf::Graph back;
        std::string error;
        ASSERT_TRUE(nrbf::Read(two, offset, back, error)) << error;
        const nrbf::Object* r = back.root.object;
        EXPECT_EQ(r->Find("ints")->object, r->Find("again")->object) << "one object, referred to twice";
        EXPECT_EQ(r->Find("ints")->object->elements[1].AsInt32(), -2);
        EXPECT_EQ(r->Find("names")->object->elements[2].s, "ü");
        EXPECT_EQ(r->Find("names")->object->elements[1].kind, nrbf::Value::Kind::Null);
        EXPECT_EQ(r->Find("nothing")->kind, nrbf::Value::Kind::Null);
    }
    EXPECT_EQ(offset, two.size());
    // A run of nulls (as the platform writes for arrays of objects) stands for many elements.
    std::vector<std::uint8_t> nulls = {0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0,
                                       16, 1, 0, 0, 0, 5, 0, 0, 0, 13, 4, 10, 11};
    auto g2 = ReadAll(nulls);
    ASSERT_TRUE(g2);
    // There are fewer records than elements, so the reader has to unfold the run to reach the
    // declared length.
    EXPECT_EQ(g2->root.object->elements.size(), 5u);
    nlohmann::ordered_json j = nrbf::ToJson(*ReadAll(one));
    EXPECT_EQ(j["type"], "Bag");
    EXPECT_EQ(j["members"]["ints"]["items"][1], -2);
}
