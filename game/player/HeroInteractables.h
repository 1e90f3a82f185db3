#pragma once
// What the hero's interaction probe works on in front of it. The floor doors and the levers
// implement these; an object that carries neither is passed by.
namespace game {

// A door between floors, opened by pushing up in front of it.
class IHeroDoor {
public:
    virtual ~IHeroDoor() = default;
    virtual void OpenDoor() = 0;
};

// A lever, pulled with the power-up button.
class IHeroLever {
public:
    virtual ~IHeroLever() = default;
    virtual void MoveLever() = 0;
};

}  // namespace game
