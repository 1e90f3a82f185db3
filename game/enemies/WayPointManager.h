#pragma once
// A route: the positions of this object's children, handed out in order, by index or at random.
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

class WayPointManager : public engine::Component {
public:
    static void Describe(engine::ClassBuilder<WayPointManager>& b);

    int currentIndex = 0;   // the next child handed out in order
    bool inStandBy = false;  // the owner was interrupted

    engine::Vector2 GetNextPoint();
    engine::Vector2 GetPoint(int index) const;
    engine::Vector2 GetCurrentPoint() const;
    bool IsLastPoint() const;
    // Counts this object itself as entry 0 of the list it draws from; false when there is
    // nothing to draw (no children).
    bool GetRandomPoint(engine::Vector2& point);
    void PutInStandBy();
    void Restore() { inStandBy = false; }
    void RestartWayPoints();
    int PointCount() const;
};

}  // namespace game
