#pragma once
// A loaded scene: a name and the root objects that belong to it.
#include <string>

namespace engine {

class Scene {
public:
    explicit Scene(std::string name, int handle, bool persistent = false)
        : name_(std::move(name)), handle_(handle), persistent_(persistent) {}
    const std::string& name() const { return name_; }
    int handle() const { return handle_; }
    // The scene of objects kept across scene changes.
    bool persistent() const { return persistent_; }

private:
    std::string name_;
    int handle_;
    bool persistent_;
};

}  // namespace engine
