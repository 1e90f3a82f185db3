/*
 * Chooses between a text element's own text and its translated term, which wins.
 */
#include "engine/ui/UiText.h"

#include "engine/platform/Localization.h"

namespace engine {

std::string UiText::DisplayedText() const { return term.empty() ? text : Localization::Translate(term); }

}  // namespace engine
