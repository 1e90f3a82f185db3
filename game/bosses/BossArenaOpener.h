#pragma once
// Opens a boss arena again once its boss is gone: its doors open and the boss music gives way
// to the floor's own, which its level manager knows (or to afterBattleMusic, where one is set;
// to silence on a floor with neither).
#include <vector>

#include "engine/content/Assets.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/IFinalBossStateReporter.h"
#include "game/world/RoomDoor.h"

namespace game {

class BossArenaOpener : public engine::Component, public IFinalBossStateReporter {
public:
    static void Describe(engine::ClassBuilder<BossArenaOpener>& b);

    std::vector<engine::Ref<RoomDoor>> roomDoors;
    engine::AudioClipRef afterBattleMusic;  // empty: the floor's own music
    bool arenaWasOpened = false;

    void FinalBossWasDestroyed() override;
};

}  // namespace game
