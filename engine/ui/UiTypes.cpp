#include "engine/content/EngineTypes.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

void RegisterUiTypes(TypeRegistry& registry) { registry.Add<CanvasGroup>(); }

}  // namespace engine
