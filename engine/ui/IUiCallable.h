#pragma once
#include <string>

namespace engine {

// A component a button's click can call by method name (the calls are set in content).
class IUiCallable {
public:
    virtual ~IUiCallable() = default;
    // False when the component has no method of that name.
    virtual bool OnUiCall(const std::string& method) = 0;
};

// Told when the player asks to go back (Escape, the controller's B).
class IUiBackHandler {
public:
    virtual ~IUiBackHandler() = default;
    virtual void OnUiBack() = 0;
};

}  // namespace engine
