/*
 * Adds the canvas, element and event classes to a type registry, then gives the renderer the
 * compositor's two functions to call for drawing the screens and testing cover.
 */
#include "engine/content/EngineTypes.h"
#include "engine/ui/ButtonCall.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/render/Renderer2D.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiCompositor.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& registry) {
    registry.Add<CanvasGroup>();
    registry.Add<Canvas>();
    // Goes in ahead of UiImage and UiText, whose Describe names it as their base.
    registry.Add<UiElement>();
    registry.Add<UiImage>();
    registry.Add<UiText>();
    registry.Add<UiButton>();
    registry.Add<EventSystem>();
    registry.AddRecord<ButtonCall>();
    Renderer2D::SetScreenPass(&UiCompositor::Draw);  // the screens are drawn with the world
    Renderer2D::SetScreenCover(&UiCompositor::CoversView);
}

}  // namespace engine
