#pragma once
// What the boss arenas drive on others. The level manager and the enemies implement these;
// an arena finds them live each time and skips what is not there.
namespace game {

// The floor's level manager: the music of a boss arena.
class IBossArenaMusic {
public:
    virtual ~IBossArenaMusic() = default;
    virtual void InBossArea() = 0;       // the music stops
    virtual void StartBossBattle() = 0;  // the boss music starts
    virtual void BossBattleOver() = 0;   // the floor's own music comes back
};

// An enemy that can be woken.
class IEnemyWaking {
public:
    virtual ~IEnemyWaking() = default;
    virtual void ActivateEnemy() = 0;
};

}  // namespace game
