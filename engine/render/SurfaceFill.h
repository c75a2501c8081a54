// SurfaceFill: solid rectangle fills written straight into a software surface,
// pixel for pixel what SDL's software renderer leaves for the same
// SDL_RenderFillRect(F) call, but without its per-call set-up and, for blended
// fills, without recomputing the blend for every pixel of a run of equal
// pixels (a translucent panel over a plain background is almost all one run).
// The same for blended copies of a texture (glyphs, corner pieces, cards). Only 32-bit surfaces with 8-bit channels and
// alpha are handled; the caller falls back to SDL for the rest.
#pragma once

#include <SDL.h>

namespace wf::surfacefill {

// Whether Fill can write into `surface`.
bool Supports(const SDL_Surface* surface);

// The rectangle the software renderer fills for `rect` (whole pixels, at least one each way).
SDL_Rect PixelRect(const SDL_FRect& rect);

// Fills `rect` limited to `clip` (nullptr: the whole surface) with `colour`,
// blended (straight alpha, SDL_BLENDMODE_BLEND) when `blend`, else stored as is.
void Fill(SDL_Surface* surface, const SDL_Rect* clip, const SDL_Rect& rect, SDL_Color colour, bool blend);

// Copies `source` (pixels of `texture`, RGBA32) to `dest` of an ARGB8888 `surface`,
// limited to `clip` (nullptr: the whole surface), multiplied by `tint` and blended,
// as SDL_RenderCopyF does on a software renderer for a blended texture of that
// colour and alpha modulation. False, having drawn nothing, where it would not
// give SDL's pixels: other formats, a copy that scales.
bool CopyBlended(SDL_Surface* surface, const SDL_Rect* clip, const SDL_Surface* texture, const SDL_Rect& source, const SDL_FRect& dest,
                SDL_Color tint);

}  // namespace wf::surfacefill
