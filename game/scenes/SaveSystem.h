#pragma once
// The game's progress in three save slots ("SaveSystem/SaveSystem"). A slot is a folder of
// the data folder; every saved value is a file of its own holding one serialised object.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/storage/Nrbf.h"
#include "game/scenes/SavableRecords.h"
#include "game/scenes/SceneId.h"

namespace game {

NIGHTSPIRE_ENUM(SlotId, int, Slot0 = 0, Slot1 = 1, Slot2 = 2)
NIGHTSPIRE_ENUM(VariableId, int, CurrentSceneId = 1, Score = 2, TimePlaying = 3, DeathsNumber = 4, CurrentSlot = 65281)

class SaveSystem : public engine::Component {
public:
    using VariableId = game::VariableId;
    static constexpr const char* ResourcePath = "SaveSystem/SaveSystem";
    static constexpr std::size_t MaxFileBytes = 1 << 20;  // a save file is a few hundred bytes
    static SaveSystem* instance();
    static void Describe(engine::ClassBuilder<SaveSystem>& b);

    static SlotId currentSlot;
    bool saveState = false;
    bool loadState = false;
    std::string libraryName = DefaultLibraryName;  // the library the records are written under

    void Awake() override;
    void Update() override;

    // ---- slots
    void SetCurrentSlot(SlotId slotId) { currentSlot = slotId; }
    // The first slot with a game; 3 (no slot) when none has one.
    void SetDefaultSlot();
    bool HasGamesSaved() const;
    bool HasOnlyOnGameSaved() const;
    void DeleteSaveGame(SlotId slotId);
    std::vector<std::optional<GameData>> LoadSlots() const;
    bool SlotExists(SlotId slotId) const;

    // ---- variables (handed to the storage layer's writer; a write that fails is logged with
    // its file, and a read waits for the queued writes of its file)
    void SaveCurrentScene(SceneId id) { SaveCurrentScene(currentSlot, id); }
    bool SaveCurrentScene(SlotId slot, SceneId id);
    SceneId LoadCurrentScene() const { return LoadCurrentScene(currentSlot); }
    SceneId LoadCurrentScene(SlotId slot) const;
    void SaveScore(int score) { SaveScore(currentSlot, score); }
    bool SaveScore(SlotId slot, int score);
    int LoadScore() const { return LoadScore(currentSlot); }
    int LoadScore(SlotId slot) const;
    void SaveDeathsNumber(int deaths) { SaveDeathsNumber(currentSlot, deaths); }
    bool SaveDeathsNumber(SlotId slot, int deaths);
    int LoadDeathsNumber() const { return LoadDeathsNumber(currentSlot); }
    int LoadDeathsNumber(SlotId slot) const;
    void SaveTimePlaying(float seconds) { SaveTimePlaying(currentSlot, seconds); }
    bool SaveTimePlaying(SlotId slot, float seconds);
    float LoadTimePlaying() const { return LoadTimePlaying(currentSlot); }
    float LoadTimePlaying(SlotId slot) const;
    void SaveGameData(const GameData& data) { SaveGameData(currentSlot, data); }
    bool SaveGameData(SlotId slot, const GameData& data);
    std::optional<GameData> LoadGameData() const { return LoadGameData(currentSlot); }
    std::optional<GameData> LoadGameData(SlotId slot) const;

    // ---- scene objects (current slot)
    void SaveGameObjectsState();
    void SaveGameState();
    void LoadGameObjectsState();
    void LoadGameState();

    // ---- files
    static std::string SlotFolderName(SlotId slot);  // "Slot0", or the number for no slot
    std::string FilePath(const std::string& folder, const std::string& id) const;
    // False (logged) when the identifier is not a plain file name; a failed write is logged later.
    bool WriteObject(const std::string& folder, const std::string& id, const engine::nrbf::Graph& graph) const;
    // Several at once, each folder flushed to the disk once; none replaces its old file unless
    // all were written.
    bool WriteObjects(const std::string& folder,
                      const std::vector<std::pair<std::string, const engine::nrbf::Graph*>>& objects) const;
    // Empty when the file does not exist or cannot be read as one object graph (logged).
    std::optional<engine::nrbf::Graph> ReadObject(const std::string& folder, const std::string& id) const;

private:
    void SaveConfigurationVariable(const std::string& id, const engine::nrbf::Graph& value) { WriteObject("FF", id, value); }
    std::optional<engine::nrbf::Graph> LoadConfigurationVariable(const std::string& id) { return ReadObject("FF", id); }
    static std::string VariableFile(VariableId v) { return std::to_string(static_cast<int>(v)); }
    // The value of a boxed int, float or enum variable; empty (logged) when missing or not one.
    std::optional<engine::nrbf::Value> ReadBoxed(SlotId slot, VariableId v, engine::nrbf::PrimitiveType type) const;
    std::optional<std::int32_t> ReadInt(SlotId slot, VariableId v) const;

    static engine::Ref<SaveSystem> cachedInstance;
};

}  // namespace game
