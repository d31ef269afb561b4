#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/graphics/placement.h"

namespace engine {

class Texture;

/// One frame's quads, sorted and batched. It keeps its memory, so building a frame like the last allocates nothing.
///
/// Colours are premultiplied by their alpha. An additive quad is then just one whose alpha is 0, so the two blends
/// share a batch.
class DrawList {
 public:
  struct Vertex {
    Vec2 position;  ///< Pixels from the output's top left corner.
    Vec2 uv;
    std::array<std::uint8_t, 4> color;
  };

  /// One draw call: a stretch of quads with the same texture (null for flat colour) and clip.
  struct Batch {
    Texture* texture;
    Rect clip;
    int firstQuad;
    int quadCount;
  };

  /// A lone picture cannot wait for things to come to rest before it sharpens them, as a run of frames does.
  enum class Kind { Frame, Still };

  /// The whole screen, for an output of that many pixels.
  void BuildScreen(Vec2 pixels, Kind kind = Kind::Frame);
  /// A node's rectangle alone, active or not, whatever lies above it.
  void BuildSubtree(Node& node, Vec2 pixels);

  /// Four a quad, in drawing order.
  std::span<const Vertex> Vertices() const { return _sorted; }
  /// The triangles of any batch, counted from its first vertex.
  std::span<const int> Indices() const { return _indices; }
  std::span<const Batch> Batches() const { return _batches; }
  int DrawCalls() const { return static_cast<int>(_batches.size()); }
  int QuadCount() const { return static_cast<int>(_vertices.size() / 4); }

  Vec2 Size() const { return _size; }
  /// Pixels per world unit.
  float UnitScale() const { return _unitScale; }
  bool IsStill() const { return _kind == Kind::Still; }

 private:
  friend class Painter;

  /// Quads that were emitted one after another in the same state.
  struct Run {
    Sorting sorting;
    int firstQuad;
    int quadCount;
    Texture* texture;
    Rect clip;
  };

  void Build(Node& root, const Placement& placement, Kind kind);
  void DrawComponents(Node& node, const Placement& placement);
  void Add(const std::array<Vertex, 4>& quad, Sorting sorting, Texture* texture, const Rect& clip);
  void MakeBatches();

  std::vector<Vertex> _vertices;
  std::vector<Run> _runs;
  std::vector<Vertex> _sorted;
  std::vector<int> _indices;
  std::vector<Batch> _batches;
  Vec2 _size;
  float _unitScale = 1;
  Kind _kind = Kind::Frame;
};

}  // namespace engine
