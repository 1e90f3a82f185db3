#pragma once
// Destruction asked for during a frame, carried out at its end or once its delay is over.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class DestroyQueue {
public:
    void Add(Object* target, std::int64_t dueTick) { pending_.push_back({Ref<Object>(target), dueTick}); }
    bool empty() const { return pending_.empty(); }
    // Takes out what is due by `now`, in the order it was asked for; later ones stay.
    std::vector<Ref<Object>> TakeDue(std::int64_t now) {
        std::vector<Ref<Object>> due;
        std::size_t kept = 0;
        for (Pending& p : pending_) {
            if (p.dueTick <= now) {
                due.push_back(p.target);
            } else {
                pending_[kept++] = p;
            }
        }
        pending_.resize(kept);
        return due;
    }

private:
    struct Pending {
        Ref<Object> target;
        std::int64_t dueTick;
    };
    std::vector<Pending> pending_;
};

}  // namespace engine
