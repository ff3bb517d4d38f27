#pragma once
// The crowds' posed parts merged into a few meshes made anew each frame: every vertex taken into
// the world and given its draw's colour on the CPU, so a clash of a hundred figures costs the 3D
// pass a draw call or two per pass instead of six per figure. Parts drawn see-through (alpha
// below 1) are left as they are.
#include <functional>
#include <string>
#include <vector>

#include "render/mesh/mesh_data.h"
#include "render/scene/draw_list.h"

namespace render {

struct FigureBatchFrame {
  std::vector<MeshData> meshes;     // each within 16-bit indices
  std::vector<MeshDraw> remaining;  // the draws that were not merged, in their order
};

// Merges the draws marked `posedPart`; `mesh` gives a part's library mesh by name.
FigureBatchFrame batchPosedParts(const std::vector<MeshDraw>& draws,
                                 const std::function<const MeshData&(const std::string&)>& mesh);

// The name the merged mesh `i` of a frame is drawn under.
std::string posedBatchName(size_t i);

}  // namespace render
