#pragma once
// One entry of a button's click list: a method of a component on an object.
#include <string>

#include "engine/content/Field.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

struct ButtonCall {
    Ref<GameObject> target;
    std::string component;  // class name
    std::string method;
    static void Describe(RecordBuilder<ButtonCall>& b) {
        b.Field("target", &ButtonCall::target).Field("component", &ButtonCall::component).Field("method", &ButtonCall::method);
    }
};

}  // namespace engine
