// RegisterFx: registers the motion and sound components under their template
// names (AudioSource, ParticleEmitter, LineRenderer, SpinWheel) and the audio clip
// loader. Call once at start-up with RegisterUi, before templates load; calling
// again does no harm.
#pragma once

namespace wf {

void RegisterFx();

}  // namespace wf
