// RegisterUi: registers every presentation component under its template name
// (Canvas, Camera, Image, Text, Button, ...) and the sprite and texture loaders.
// Call once at start-up, before templates load; calling again does no harm.
#pragma once

namespace wf {

void RegisterUi();

}  // namespace wf
