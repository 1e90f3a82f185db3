#pragma once
// What the save store can keep besides its fixed variables: the contract of a savable
// object, its save identifier, and the game's serialisable records.
#include <optional>
#include <string>

#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/storage/Nrbf.h"
#include "game/scenes/SceneId.h"

namespace game {

// The library name the records are written under (the save system's setting).
inline const char* DefaultLibraryName = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

class SerializableVector3 {
public:
    SerializableVector3() = default;
    explicit SerializableVector3(engine::Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    engine::Vector3 ToVector3() const { return {x, y, z}; }
    engine::nrbf::Object* ToObject(engine::nrbf::Graph& g, const std::string& library) const;
    static std::optional<SerializableVector3> FromObject(const engine::nrbf::Object* o);

private:
    float x = 0, y = 0, z = 0;
};

// The summary of one slot. Kept as the slot's separate variable files, never as one object.
struct GameData {
    float timePlaying = 0;
    int score = 0;
    int deathsNumber = 0;
    SceneId currentSceneId = SceneId::Floor1;
    engine::nrbf::Graph ToGraph(const std::string& library) const;
    static std::optional<GameData> FromGraph(const engine::nrbf::Graph& g);
};

struct HeroData {
    int gold = 0;
    int health = 0;
    SerializableVector3 currentPosition;
    engine::nrbf::Graph ToGraph(const std::string& library) const;
    static std::optional<HeroData> FromGraph(const engine::nrbf::Graph& g);
};

struct SceneData {
    engine::nrbf::Graph ToGraph(const std::string& library) const;
    static std::optional<SceneData> FromGraph(const engine::nrbf::Graph& g);
};

struct DoorData {
    bool isClosed = false;
    engine::nrbf::Graph ToGraph(const std::string& library) const;
    static std::optional<DoorData> FromGraph(const engine::nrbf::Graph& g);
};

// A component on the same object as a PersistentGameObject whose state the store keeps.
// The state is the serialised object graph itself.
class ISavableGameObject {
public:
    virtual ~ISavableGameObject() = default;
    virtual engine::nrbf::Graph SaveState() = 0;
    virtual void LoadState(const engine::nrbf::Graph& stateData) = 0;
    virtual void OnLoadGame(const engine::nrbf::Graph& stateData) = 0;
    virtual engine::nrbf::Graph OnSaveGame() = 0;
};

// Gives its object a save identifier: the file name of its state in the slot folder.
class PersistentGameObject : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<PersistentGameObject>& b) {
        b.Field("gameObjectId", &PersistentGameObject::gameObjectId);
    }
    std::string gameObjectId;
    void SetId(const std::string& id) { gameObjectId = id; }
    const std::string& GetId() const { return gameObjectId; }
};

}  // namespace game
