/*
 * Reads the list of chapters from a JSON file, checks each entry, and then answers which chapter a
 * level or a floor belongs to. The shared table is built through Read and FromJson, which collect
 * faults as texts in the caller's list and carry on. An entry is checked against the chapters
 * accepted before it, using the same lookups that later serve callers, so the order in the file
 * decides which of two rivals stays. A faulty entry is left out, and lookups for it find nothing.
 */
#include "game/scenes/ChapterTable.h"

#include <algorithm>

#include "engine/content/ContentBuild.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/core/Log.h"

namespace game {

namespace {

// Plain ASCII ranges keep the answer the same under every locale: "clock_1" passes, "Clock_1" and
// the empty text fail.
bool IsKey(const std::string& key) {
    return !key.empty() && std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// "chapter 3 (TheClockTower)": the entry's place and, once known, its level.
std::string EntryName(std::size_t index, const engine::Json& entry) {
    std::string name = "chapter " + std::to_string(index + 1);
    // This runs before the entry has been checked, so each test guards the next: the entry may be
    // a bare number, or its levelId a list.
    if (entry.is_object() && entry.contains("levelId") && entry["levelId"].is_string())
        name += " (" + engine::ShortText(entry["levelId"].get<std::string>()) + ")";
    return name;
}

// A required text: missing or empty is a fault of the entry.
std::string RequiredText(engine::ContentReader& r, const char* field) {
    // Each fault is reported here and gives an empty text, so callers skip their further checks on
    // empty and one fault yields one message.
    const engine::Json* v = r.Value(field);
    if (!v) {
        r.Fail(field, "missing");
        return {};
    }
    if (!v->is_string()) {
        r.Fail(field, "expected a text, found " + engine::QuoteJson(*v));
        return {};
    }
    std::string text = v->get<std::string>();
    if (text.empty()) r.Fail(field, "must not be empty");
    return text;
}

}  // namespace

const ChapterTable& ChapterTable::Shared() {
    // Built on the first call and kept until the program ends, so the faults are logged once and a
    // failed read is not tried again.
    static const ChapterTable table = [] {
        std::vector<std::string> errors;
        ChapterTable t = Read(engine::ContentPaths::AssetFile(File), errors);
        for (const std::string& e : errors) engine::Log::Error(e);
        return t;
    }();
    return table;
}

ChapterTable ChapterTable::Read(const std::string& file, std::vector<std::string>& errors) {
    if (!engine::ContentPaths::FileExists(file)) {
        errors.push_back(file + ": missing: no floor belongs to a chapter");
        return {};
    }
    std::string error;
    std::optional<engine::Json> root = engine::ReadJsonFile(file, &error);
    if (!root) {
        errors.push_back(error + ": no floor belongs to a chapter");
        return {};
    }
    return FromJson(*root, file, errors);
}

ChapterTable ChapterTable::FromJson(const engine::Json& root, const std::string& file, std::vector<std::string>& errors) {
    ChapterTable table;
    if (!root.is_object() || !root.contains("chapters") || !root["chapters"].is_array()) {
        errors.push_back(file + ": expected { \"chapters\": [ { \"levelId\": ..., \"floors\": [...] }, ... ] }");
        return table;
    }
    const engine::Json& list = root["chapters"];
    for (std::size_t i = 0; i < list.size(); ++i) {
        const engine::Json& entry = list[i];
        engine::ContentReader r(entry, file, EntryName(i, entry), errors);
        if (!r.isObject()) continue;  // reported by the reader
        Chapter c;
        std::string level = RequiredText(r, "levelId");
        if (!level.empty()) {
            if (auto id = engine::EnumFromName<LevelId>(level)) {
                c.levelId = *id;
                // `c` is not in the table yet, so this finds only earlier accepted entries; a
                // level whose first entry was rejected can still be taken by a later one.
                if (table.OfLevel(*id)) r.Fail("levelId", "a second entry for " + level);
            } else {
                r.Fail("levelId", "\"" + engine::ShortText(level) + "\" is no level");
            }
        }
        c.key = RequiredText(r, "key");
        if (!c.key.empty() && !IsKey(c.key))
            r.Fail("key", "\"" + engine::ShortText(c.key) + "\" is no file name (lower case letters, digits, _)");
        for (const Chapter& other : table.chapters_)
            if (!c.key.empty() && other.key == c.key) r.Fail("key", "\"" + c.key + "\" is already " + other.name + "'s");
        c.name = RequiredText(r, "name");
        c.term = RequiredText(r, "term");
        std::string music = RequiredText(r, "music");
        if (!music.empty() && !engine::ContentPaths::IsSafeRelative(music))
            r.Fail("music", "\"" + engine::ShortText(music) + "\" is no path inside content/");
        c.music = {engine::InternedString(music)};
        if (!r.Has("floors")) r.Fail("floors", "missing");
        if (const engine::Json* floors = r.List("floors")) {
            // FirstScene takes the front of this list without a check, so no chapter may enter the
            // table with an empty one.
            if (floors->empty()) r.Fail("floors", "a chapter has at least one floor");
            for (const engine::Json& f : *floors) {
                // The range is checked before the number is narrowed to a SceneId or an int. A
                // floor number is the value of its SceneId. With [4, 4, 5] the second 4 is a
                // fault, and the whole chapter is dropped.
                std::optional<long long> n = engine::CheckedInteger(f, 1, LastFloor);
                if (!n) {
                    r.Fail("floors", engine::QuoteJson(f) + " is no floor number (1 to " + std::to_string(LastFloor) + ")");
                } else if (const Chapter* other = table.OfScene(static_cast<SceneId>(*n))) {
                    r.Fail("floors", "floor " + std::to_string(*n) + " is already in " + other->name);
                } else if (std::find(c.floors.begin(), c.floors.end(), *n) != c.floors.end()) {
                    r.Fail("floors", "floor " + std::to_string(*n) + " is listed twice");
                } else {
                    c.floors.push_back(static_cast<int>(*n));
                }
            }
        }
        if (!r.ok()) continue;  // left out whole: half a chapter would name floors wrongly
        // Counts accepted chapters, not places in the file: if the second of three entries is
        // faulty, the third gets number 2, though messages call it "chapter 3".
        c.number = static_cast<int>(table.chapters_.size()) + 1;
        table.chapters_.push_back(std::move(c));
    }
    return table;
}

// The pointer leads into this table's own list, so it must not outlive the table.
const Chapter* ChapterTable::OfLevel(LevelId levelId) const {
    for (const Chapter& c : chapters_)
        if (c.levelId == levelId) return &c;
    return nullptr;
}

const Chapter* ChapterTable::OfScene(SceneId scene) const {
    int floor = static_cast<int>(scene);
    for (const Chapter& c : chapters_)
        if (std::find(c.floors.begin(), c.floors.end(), floor) != c.floors.end()) return &c;
    return nullptr;
}

// The first floor as listed, not the lowest: [7, 5] gives 7. A level without a chapter gives the
// main screen.
SceneId ChapterTable::FirstScene(LevelId levelId) const {
    const Chapter* c = OfLevel(levelId);
    return c ? static_cast<SceneId>(c->floors.front()) : SceneId::MainScreen;
}

}  // namespace game
