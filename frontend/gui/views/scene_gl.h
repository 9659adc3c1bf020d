// The 3-D view's drawing in fixed-function OpenGL: three display lists built
// from the scene (1 loads, empty in this program; 5 water table and soil
// layers; 2 shaft and capacity profiles) and the frame that calls them.
// Needs a current compatibility-profile context.
#pragma once

#include "views/model_scene.h"
#include "views/view_flags.h"
#include "views/view_geometry.h"

namespace orvex::gui {

class TSceneLists {
 public:
  TSceneLists() = default;
  TSceneLists(const TSceneLists&) = delete;
  TSceneLists& operator=(const TSceneLists&) = delete;

  // Compiles the three lists anew (frees the old ones first).
  void Build(const TModelScene& scene, const TViewFlags& flags);
  // Frees the lists; call with the context current.
  void Free();
  bool Built() const { return base_ != 0; }
  // Waits until the frame drawn so far is complete.
  static void Finish();

  // Clears and draws one frame into a viewport of width x height logical
  // pixels (pixelRatio device pixels each), the axes last.
  void Render(const TViewState& view, const TViewFlags& flags, int width, int height,
              double pixelRatio) const;

 private:
  unsigned base_ = 0;  // first of the lists; 0 when none are built
};

}  // namespace orvex::gui
