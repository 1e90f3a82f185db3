/*
 * Hands out the children's current positions through one index that is shared by all callers.
 * GetNextPoint reads the point and then advances, so the index names the point to come, not the
 * one just given.
 */
#include "game/enemies/WayPointManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"

namespace game {

namespace {
// Walks depth first with the starting object at entry 0, so grandchildren are included, unlike in
// PointCount.
void Collect(engine::Transform* t, std::vector<engine::Transform*>& out) {
    out.push_back(t);
    for (engine::Transform* c : t->children()) Collect(c, out);
}
}  // namespace

void WayPointManager::Describe(engine::ClassBuilder<WayPointManager>& b) {
    b.Field("currentIndex", &WayPointManager::currentIndex).Field("inStandBy", &WayPointManager::inStandBy);
}

int WayPointManager::PointCount() const { return transform()->childCount(); }

engine::Vector2 WayPointManager::GetPoint(int index) const {
    // Out of range answers the manager's own position rather than reading past the children.
    if (index < 0 || index >= PointCount()) return transform()->position();
    return transform()->GetChild(index)->position();
}

engine::Vector2 WayPointManager::GetNextPoint() {
    // Wraps on the next request rather than after the last point, which lets IsLastPoint be seen
    // as true. With three children the index is 3 after the third point, and the following call
    // resets it to 0.
    if (currentIndex >= PointCount() || currentIndex < 0) currentIndex = 0;
    engine::Vector2 p = GetPoint(currentIndex);
    ++currentIndex;
    return p;
}

engine::Vector2 WayPointManager::GetCurrentPoint() const { return GetPoint(currentIndex); }

bool WayPointManager::IsLastPoint() const { return currentIndex >= PointCount(); }

bool WayPointManager::GetRandomPoint(engine::Vector2& point) {
    std::vector<engine::Transform*> all;
    Collect(transform(), all);
    const int n = static_cast<int>(all.size());
    if (n < 2) return false;
    // Starts at 1 to leave out this object. With one child n is 2, and entry 1 is taken without a
    // draw.
    const int index = n - 1 <= 1 ? 1 : engine::Random::Range(1, n - 1);
    currentIndex = index;
    point = all[static_cast<std::size_t>(index)]->position();
    return true;
}

void WayPointManager::PutInStandBy() {
    inStandBy = true;
    // Steps back so that the interrupted point is handed out again: after point 1 the index is 2,
    // and this returns it to 1.
    --currentIndex;
}

void WayPointManager::RestartWayPoints() {
    // In stand-by the index is kept, so the route resumes where it was interrupted; a restart
    // takes effect again after Restore.
    if (!inStandBy) currentIndex = 0;
}

}  // namespace game
