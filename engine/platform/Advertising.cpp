#include "engine/platform/Advertising.h"

namespace engine {

namespace {
std::unique_ptr<IAdvertisingKit>& Current() {
    static std::unique_ptr<IAdvertisingKit> kit = std::make_unique<NoAdvertising>();
    return kit;
}
}  // namespace

IAdvertisingKit& Advertising::Kit() { return *Current(); }

void Advertising::SetKit(std::unique_ptr<IAdvertisingKit> kit) {
    Current() = kit ? std::move(kit) : std::make_unique<NoAdvertising>();
}

}  // namespace engine
