#include "game/ui/ServiceScreen.h"

namespace game {

void ServiceScreen::Show(std::uint64_t frame) {
    closing = false;
    openedOnFrame = frame;
    Refresh();
    if (modal.blocked.empty()) ScreenFocus::BlockOthers(gameObject(), modal);
    if (CanvasFadeEffect* fade = canvasFadeEffect.Get()) fade->FadeIn();
    ScreenFocus::Focus(gameObject());
}

engine::Routine ServiceScreen::_Close() {
    if (closing) co_return;
    closing = true;
    if (CanvasFadeEffect* fade = canvasFadeEffect.Get()) co_await fade->_FadeOut();
    ScreenFocus::Unblock(modal);
    world().Destroy(gameObject());
}

bool ServiceScreen::OnUiCall(const std::string& method) {
    if (method != "Close") return false;
    Close();
    return true;
}

void ServiceScreen::OnUiBack() {
    // The back press that opened the screen must not close it in the same frame.
    if (world().frameCount() != openedOnFrame) Close();
}

}  // namespace game
