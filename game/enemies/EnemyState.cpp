/*
 * Binds a state to its enemy and gives all objects of one state class a single shared name, found
 * by dynamic type on first use.
 */
#include "game/enemies/EnemyState.h"

#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/content/TypeRegistry.h"
#include "game/enemies/EnemyGameObject.h"

namespace game {

void EnemyState::SetEnemyGameObject(EnemyGameObject* enemy) { enemyGameObject = enemy; }

EnemyGameObject* EnemyState::Enemy() const { return enemyGameObject.Get(); }

const std::string& EnemyState::ClassName() const {
    if (!className_) {
        // Demangled once per class: states are made by the hundred.
        static std::unordered_map<std::type_index, std::string> names;
        // Gives the most derived class, but only once construction is complete; a call from a base
        // constructor would cache the base's name.
        std::type_index type(typeid(*this));
        auto it = names.find(type);
        if (it == names.end()) it = names.emplace(type, engine::ShortClassName(typeid(*this))).first;
        // Stays valid as the map grows, since rehashing an unordered_map does not move its
        // elements.
        className_ = &it->second;
    }
    return *className_;
}

}  // namespace game
