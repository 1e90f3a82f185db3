/*
 * Keeps the game's progress on disk: each value or object state becomes one serialised graph in
 * its own .dat file inside a slot's folder. Every save here ends in WriteObjects, which encodes
 * the graphs at once and queues the bytes for the storage writer. Every load goes through
 * ReadObject, which first waits for queued writes of that path, so a load sees the save before it.
 * Variables use their VariableId number as file name, scene objects their own identifier. The
 * scene-object passes work on the static currentSlot, so the slot has to be chosen before they
 * run.
 */
#include "game/scenes/SaveSystem.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FileWriter.h"
#include "game/core/LazySingleton.h"

namespace game {

using engine::DataFolder;
using engine::Log;
namespace nrbf = engine::nrbf;
namespace fs = std::filesystem;

// Static, so the chosen slot outlives any one component instance.
SlotId SaveSystem::currentSlot = SlotId::Slot0;
engine::Ref<SaveSystem> SaveSystem::cachedInstance;

namespace {
// The order matters: SetDefaultSlot takes the first slot that exists, and LoadSlots returns its
// entries in this order.
constexpr SlotId AllSlots[] = {SlotId::Slot0, SlotId::Slot1, SlotId::Slot2};
}

void SaveSystem::Describe(engine::ClassBuilder<SaveSystem>& b) { b.Field("libraryName", &SaveSystem::libraryName); }

SaveSystem* SaveSystem::instance() {
    return LazyInstance(cachedInstance, SingletonSource<SaveSystem>{.resourcePath = ResourcePath});
}

void SaveSystem::Awake() {
    if (IsDuplicate(cachedInstance, this)) world().Destroy(gameObject());
}

void SaveSystem::Update() {
    engine::FileWriter::ReportFailures();  // a save that failed on the writer's thread
    // Both flags are one-shot requests, cleared before the work so that one setting gives one
    // pass. If both are set in a frame, the save is queued first and the load then reads what it
    // wrote.
    if (saveState) {
        saveState = false;
        SaveGameObjectsState();
    }
    if (loadState) {
        loadState = false;
        LoadGameObjectsState();
    }
}

// ---------------------------------------------------------------- files

std::string SaveSystem::SlotFolderName(SlotId slot) {
    std::string_view name = engine::EnumName(slot);
    return name.empty() ? std::to_string(static_cast<int>(slot)) : std::string(name);
}

// Slot1 with the Score variable (2) gives <root>/Slot1/2.dat. The identifier is not checked here,
// so callers that touch the disk test it first.
std::string SaveSystem::FilePath(const std::string& folder, const std::string& id) const {
    return DataFolder::Root() + "/" + folder + "/" + id + ".dat";
}

bool SaveSystem::WriteObject(const std::string& folder, const std::string& id, const nrbf::Graph& graph) const {
    return WriteObjects(folder, {{id, &graph}});
}

// Nothing is queued until every identifier has passed, so one bad name rejects the whole batch.
// True means queued, not yet on the disk.
bool SaveSystem::WriteObjects(const std::string& folder,
                              const std::vector<std::pair<std::string, const nrbf::Graph*>>& objects) const {
    std::vector<DataFolder::FileContents> files;
    for (const auto& [id, graph] : objects) {
        if (!DataFolder::IsPlainName(id)) {
            // An identifier is a file name in the slot: anything else could write outside it.
            Log::Error("The save identifier \"", id, "\" is not a plain file name; nothing was written");
            return false;
        }
        // The graphs are encoded here, on the calling thread, so the pointers need only stay valid
        // until this returns; callers rely on that when they pass temporaries and locals.
        files.push_back({FilePath(folder, id), nrbf::Write(*graph)});
        Log::Info(files.back().path);
    }
    // Written on the storage layer's thread; a failure is logged from there on the next frame.
    engine::FileWriter::Write(std::move(files));
    return true;
}

std::optional<nrbf::Graph> SaveSystem::ReadObject(const std::string& folder, const std::string& id) const {
    if (!DataFolder::IsPlainName(id)) {
        Log::Error("The save identifier \"", id, "\" is not a plain file name; nothing was read");
        return std::nullopt;
    }
    std::string path = FilePath(folder, id);
    Log::Info(path);
    // Without this wait, a load straight after a save could find the old file or none at all.
    engine::FileWriter::WaitFor(path);
    std::error_code ec;
    // A missing file is the ordinary case of something never saved, so it is not logged.
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    std::string error;
    auto bytes = DataFolder::ReadFile(path, MaxFileBytes, &error);
    if (!bytes) {
        Log::Error("Couldn't read ", path, ": ", error);
        return std::nullopt;
    }
    nrbf::Graph g;
    std::size_t offset = 0;
    if (!nrbf::Read(*bytes, offset, g, error)) {
        Log::Error("The save file ", path, " is damaged: ", error, "; its default stands");
        return std::nullopt;
    }
    return g;
}

std::optional<nrbf::Value> SaveSystem::ReadBoxed(SlotId slot, VariableId v, nrbf::PrimitiveType type) const {
    auto g = ReadObject(SlotFolderName(slot), VariableFile(v));
    if (!g) return std::nullopt;
    // A boxed primitive keeps it in "m_value", a boxed enum in "value__".
    const nrbf::Object* o = g->root.kind == nrbf::Value::Kind::Object ? g->root.object : nullptr;
    const nrbf::Value* m = o ? (o->Find("m_value") ? o->Find("m_value") : o->Find("value__")) : nullptr;
    // The type must match exactly and nothing is converted: an Int32 in the TimePlaying file is
    // refused, and the time played loads as 0.
    if (!m || m->kind != nrbf::Value::Kind::Primitive || m->type != type) {
        Log::Error("The save file ", FilePath(SlotFolderName(slot), VariableFile(v)), " does not hold a ",
                   nrbf::PrimitiveTypeName(type), "; its default stands");
        return std::nullopt;
    }
    // Returned as a copy, because m points into g, which ends with this function.
    return *m;
}

std::optional<std::int32_t> SaveSystem::ReadInt(SlotId slot, VariableId v) const {
    auto value = ReadBoxed(slot, v, nrbf::PrimitiveType::Int32);
    return value ? value->AsInt32() : std::nullopt;
}

// ---------------------------------------------------------------- slots

bool SaveSystem::SlotExists(SlotId slot) const {
    std::string folder = DataFolder::Root() + "/" + SlotFolderName(slot);
    engine::FileWriter::WaitFor(folder);  // a slot's first save makes its folder
    // With an error code the check doesn't throw; a folder that can't be examined counts as no
    // slot.
    std::error_code ec;
    return fs::is_directory(folder, ec);
}

void SaveSystem::SetDefaultSlot() {
    for (SlotId s : AllSlots) {
        if (SlotExists(s)) {
            currentSlot = s;
            return;
        }
    }
    // No SlotId has the value 3, so SlotFolderName turns it into the folder "3", and loads from
    // the current slot fall back on their defaults while that folder doesn't exist.
    currentSlot = static_cast<SlotId>(3);
}

bool SaveSystem::HasGamesSaved() const {
    for (SlotId s : AllSlots)
        if (SlotExists(s)) return true;
    return false;
}

bool SaveSystem::HasOnlyOnGameSaved() const {
    int n = 0;
    for (SlotId s : AllSlots) n += SlotExists(s) ? 1 : 0;
    return n == 1;
}

void SaveSystem::DeleteSaveGame(SlotId slot) {
    if (!SlotExists(slot)) return;  // waits for the slot's queued writes, which would bring files back
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(DataFolder::Root() + "/" + SlotFolderName(slot), ec))
        if (entry.is_regular_file(ec)) fs::remove(entry.path(), ec);
}

// The result has one entry per slot, so the index is the slot number; a slot without a folder is
// an empty entry, not a left-out one.
std::vector<std::optional<GameData>> SaveSystem::LoadSlots() const {
    std::vector<std::optional<GameData>> out;
    for (SlotId s : AllSlots) out.push_back(LoadGameData(s));
    return out;
}

// ---------------------------------------------------------------- variables

bool SaveSystem::SaveCurrentScene(SlotId slot, SceneId id) {
    return WriteObject(SlotFolderName(slot), VariableFile(VariableId::CurrentSceneId),
                nrbf::Graph::BoxedEnum("SceneId", static_cast<int>(id), libraryName));
}

SceneId SaveSystem::LoadCurrentScene(SlotId slot) const {
    // The number is cast without checking that it names a scene; SceneHelper::Loadable turns an
    // unknown one into the main screen when it is loaded.
    return static_cast<SceneId>(ReadInt(slot, VariableId::CurrentSceneId).value_or(static_cast<int>(SceneId::Floor1)));
}

bool SaveSystem::SaveScore(SlotId slot, int score) {
    return WriteObject(SlotFolderName(slot), VariableFile(VariableId::Score), nrbf::Graph::BoxedInt32(score));
}
int SaveSystem::LoadScore(SlotId slot) const { return ReadInt(slot, VariableId::Score).value_or(0); }

bool SaveSystem::SaveDeathsNumber(SlotId slot, int deaths) {
    return WriteObject(SlotFolderName(slot), VariableFile(VariableId::DeathsNumber), nrbf::Graph::BoxedInt32(deaths));
}
int SaveSystem::LoadDeathsNumber(SlotId slot) const { return ReadInt(slot, VariableId::DeathsNumber).value_or(0); }

bool SaveSystem::SaveTimePlaying(SlotId slot, float seconds) {
    return WriteObject(SlotFolderName(slot), VariableFile(VariableId::TimePlaying), nrbf::Graph::BoxedSingle(seconds));
}

float SaveSystem::LoadTimePlaying(SlotId slot) const {
    auto value = ReadBoxed(slot, VariableId::TimePlaying, nrbf::PrimitiveType::Single);
    return value ? value->AsSingle().value_or(0) : 0;
}

bool SaveSystem::SaveGameData(SlotId slot, const GameData& data) {
    // The deaths file is left as it is: a new game in an old slot keeps its deaths.
    nrbf::Graph scene = nrbf::Graph::BoxedEnum("SceneId", static_cast<int>(data.currentSceneId), libraryName);
    nrbf::Graph time = nrbf::Graph::BoxedSingle(data.timePlaying);
    nrbf::Graph score = nrbf::Graph::BoxedInt32(data.score);
    // Written as one batch, so a failed write can't leave a new scene beside an old score or time.
    return WriteObjects(SlotFolderName(slot), {{VariableFile(VariableId::CurrentSceneId), &scene},
                                               {VariableFile(VariableId::TimePlaying), &time},
                                               {VariableFile(VariableId::Score), &score}});
}

std::optional<GameData> SaveSystem::LoadGameData(SlotId slot) const {
    // Tells an absent slot from one with missing files: in an existing folder each missing value
    // falls back by itself, to Floor1 or 0.
    if (!SlotExists(slot)) return std::nullopt;
    GameData d;
    d.currentSceneId = LoadCurrentScene(slot);
    d.timePlaying = LoadTimePlaying(slot);
    d.score = LoadScore(slot);
    d.deathsNumber = LoadDeathsNumber(slot);
    return d;
}

// ---------------------------------------------------------------- scene objects

namespace {
// Visits the objects that have both an identifier and a savable component, and skips the rest.
// Identifiers share the slot folder with the variables and across scenes, so they must be unique
// and differ from the variable numbers: an object called "2" would write over the score.
template <typename F>
void ForEachSavable(engine::World& world, F f) {
    for (PersistentGameObject* p : world.FindObjectsOfType<PersistentGameObject>())
        if (ISavableGameObject* s = p->GetComponent<ISavableGameObject>()) f(*p, *s);
}
}  // namespace

// The scene loader calls this while the old scene is still alive. Each object is a write of its
// own, so a bad identifier loses only that object's state.
void SaveSystem::SaveGameObjectsState() {
    ForEachSavable(world(), [&](PersistentGameObject& p, ISavableGameObject& s) {
        WriteObject(SlotFolderName(currentSlot), p.GetId(), s.SaveState());
    });
}

// Writes to the same files as SaveGameObjectsState, but with what OnSaveGame returns. On arrival
// the scene loader therefore runs LoadGameObjectsState first; the other way round, the stored
// states would be replaced before they were read.
void SaveSystem::SaveGameState() {
    ForEachSavable(world(), [&](PersistentGameObject& p, ISavableGameObject& s) {
        WriteObject(SlotFolderName(currentSlot), p.GetId(), s.OnSaveGame());
    });
}

void SaveSystem::LoadGameObjectsState() {
    ForEachSavable(world(), [&](PersistentGameObject& p, ISavableGameObject& s) {
        // An object without a readable file gets no call and stays as the scene made it.
        if (auto g = ReadObject(SlotFolderName(currentSlot), p.GetId())) s.LoadState(*g);
    });
}

// Reads the same files as LoadGameObjectsState but hands them to OnLoadGame, so an object can
// treat the two kinds of load differently.
void SaveSystem::LoadGameState() {
    ForEachSavable(world(), [&](PersistentGameObject& p, ISavableGameObject& s) {
        if (auto g = ReadObject(SlotFolderName(currentSlot), p.GetId())) s.OnLoadGame(*g);
    });
}

}  // namespace game
