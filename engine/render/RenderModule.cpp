#include "engine/render/RenderModule.h"

namespace engine::inline render {

void StartRenderModule() {}

}  // namespace engine::inline render
