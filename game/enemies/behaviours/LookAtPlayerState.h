#pragma once
// Keeps facing the hero with its start clip playing.
#include "game/enemies/EnemyState.h"

namespace game {

struct LookAtPlayerStateData : EnemyStateData {
    static void Describe(engine::RecordBuilder<LookAtPlayerStateData>& b) { DescribeBase(b); }
};

class LookAtPlayerState : public EnemyState {
public:
    LookAtPlayerStateData* lookAtPlayerStateData = nullptr;
    void OnStateStart() override;
    void OnStateUpdate() override;
    void OnStateExit() override;
};

}  // namespace game
