// RegisterGameComponents: makes every game component type known to the
// engine by name, so that scene and panel templates can name them. Call once
// before the first scene loads (calling again is harmless).
#pragma once

void RegisterGameComponents();
