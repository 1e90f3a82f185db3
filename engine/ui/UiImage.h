#pragma once
// A picture on a canvas: a sprite (or a plain colour when it has none) stretched to the
// element's size, or drawn as a nine-slice frame whose corners keep their size.
#include "engine/content/Assets.h"
#include "engine/ui/UiElement.h"

namespace engine {

class UiImage : public UiElement {
public:
    static void Describe(ClassBuilder<UiImage>& b) {
        b.Base<UiElement>()
            .Field("sprite", &UiImage::sprite)
            .Field("color", &UiImage::color)
            .Field("sliceBorder", &UiImage::sliceBorder);
    }
    SpriteRef sprite;
    Color color = Color::white();
    int sliceBorder = 0;  // pixels of the sprite kept whole at each edge; 0: stretched
};

}  // namespace engine
