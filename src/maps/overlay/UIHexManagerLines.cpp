// The overlay's outlines: finding, merging and shaping them.
#include <set>

#include "maps/model/Tools.h"
#include "maps/overlay/UIHexManager.h"
#include "maps/overlay/UILineBase.h"

namespace gannet {
namespace {

using CellSet = std::set<std::pair<int, int>>;

// The unit direction a quarter turn clockwise.
Vector3 SideOf(const Vector3& direction) {
  // For a line running along (1, 0, 0) this is (0, -1, 0).
  return Normalized(Cross(direction, FORWARD));
}

bool Touches(const Hex::HexWorld& world, Vector2Int a, Vector2Int b) {
  // Equal cells count too, so stretches that share an end cell are joined, and that cell then
  // appears twice.
  return a == b || std::ranges::count(world.Neighbours(b), a) > 0;
}

// One pass: attaches at most one segment behind the outline, and any that it meets before that in
// front of it.
void AttachSegments(const Hex::HexWorld& world, std::vector<CellList>& segments,
                    CellList& outline) {
  // The outline must have cells, which `Stitch` makes sure of before it calls this.
  const Vector2Int head = outline.front();
  const Vector2Int tail = outline.back();
  for (ptrdiff_t j = 0; j < std::ssize(segments); ++j) {
    const auto segment = segments.begin() + j;
    // The test for an empty segment comes first because such a segment has no front. It takes the
    // same branch, adds nothing and leaves the list.
    if (segment->empty() || Touches(world, segment->front(), tail)) {
      outline.insert(outline.end(), segment->begin(), segment->end());
      segments.erase(segment);
      return;
    }
    if (Touches(world, segment->back(), head)) {
      outline.insert(outline.begin(), segment->begin(), segment->end());
      segments.erase(segment);
    }
  }
}

CellList Stitch(const Hex::HexWorld& world, std::vector<CellList> segments) {
  CellList outline;
  // One pass per segment is enough to take the first and attach each of the others, even when a
  // pass attaches only one. The fixed count also ends the loop when a segment touches neither end;
  // such a segment is left out. Empty segments at the start are used up until one with cells
  // becomes the outline.
  for (size_t passes = segments.size(); passes > 0; --passes) {
    if (outline.empty()) {
      outline = std::move(segments.front());
      segments.erase(segments.begin());
    } else {
      AttachSegments(world, segments, outline);
    }
  }
  return outline;
}

}  // namespace

bool UIHexManager::FindLine(const Hex::HexWorld& world, Vector2Int start, Vector2Int end,
                            const CellList& border, CellList& line_points) {
  CellSet unvisited;
  for (const Vector2Int& cell : border) {
    unvisited.emplace(cell.x, cell.y);
  }
  // Both ends must be border cells; otherwise this returns before `line_points` is touched. The
  // start is taken out at once so that the way cannot come back to it. When start and end are the
  // same cell, the loop below does not run and the way is that single cell.
  if (!unvisited.contains({end.x, end.y}) || unvisited.erase({start.x, start.y}) == 0) {
    return false;
  }
  CellList way{start};
  while (!way.empty() && way.back() != end) {
    const auto neighbours = world.Neighbours(way.back());
    const auto next = std::ranges::find_if(neighbours, [&](Vector2Int cell) {
      return unvisited.contains({cell.x, cell.y});
    });
    // A dead end steps back one cell. Cells left this way stay out of `unvisited`, so each is
    // entered at most once and the search must end, though the way found need not be the shortest.
    if (next == neighbours.end()) {
      way.pop_back();
    } else {
      unvisited.erase({next->x, next->y});
      way.push_back(*next);
    }
  }
  if (way.empty()) {
    line_points.clear();
  }
  line_points.insert(line_points.end(), way.rbegin(), way.rend());
  return !way.empty();
}

std::vector<UIHexManager::LinePointData> UIHexManager::ToLinePointData(
    const Hex::HexWorld& world, const CellList& line_points) {
  std::vector<LinePointData> points;
  for (const Vector2Int& cell : line_points) {
    LinePointData point{{world.CoordsToPosition2(cell), 0}, {}};
    if (!points.empty()) {
      point.normal = SideOf(Normalized(point.position - points.back().position));
      // Each segment's normal goes to both of its ends, so an inner point holds the sum of two.
      // Going right and then up adds (0, -1) and (1, 0), which the last loop scales to about
      // (0.71, -0.71).
      points.back().normal += point.normal;
    }
    points.push_back(point);
  }
  for (LinePointData& point : points) {
    point.normal = Normalized(point.normal);
  }
  return points;
}

UIHexManager::LineVertexData UIHexManager::CreateLine(const LinePointData& start,
                                                      const LinePointData& end, float offset,
                                                      float width, float length) {
  const Vector3 from = start.position + start.normal * offset;
  const Vector3 to = end.position + end.normal * offset;
  // Half of what is cut comes off each end. From (0, 0) to (10, 0) with normals (0, -1), offset 1,
  // width 2 and length 0.8, the segment moves to y = -1 and loses 1 at each end. The corners are
  // then (1, 0), (9, 0), (9, -2) and (1, -2), in the order of `lint_uvs`.
  const Vector3 trim = (1 - length) * 0.5f * (to - from);
  const Vector3 half = SideOf(to - from) * width * 0.5f;
  return {{NewList<Vector3>(
               {from + trim - half, to - trim - half, to - trim + half, from + trim + half}),
           NewList(lint_uvs()), NewList(lint_trianglesIndex())}};
}

CellList UIHexManager::CombineAreaLine(const std::vector<int>& areaIds) const {
  // Checked here so that a missing table shows even when none of the ids has an outline.
  Require(hexDatas);
  std::vector<CellList> segments;
  for (const int id : areaIds) {
    if (const LineData* line = FindOutline(id)) {
      // A copy, since a logged line can reach Lua.
      segments.push_back(OuterStretch(CellList(ItemsOf(line->linePoints)), areaIds));
    }
  }
  return Stitch(Require(world), std::move(segments));
}

// An unknown area has the outline 0.
const UIHexManager::LineData* UIHexManager::FindOutline(int areaId) const {
  const auto area = std::ranges::find(areaData, areaId, &AreaData::id);
  const auto line =
      std::ranges::find(linesData, area != areaData.end() ? area->line : 0, &LineData::id);
  // Points into `linesData`, so it must not be used once that list may have changed.
  return line != linesData.end() ? &*line : nullptr;
}

bool UIHexManager::TouchesOutside(Vector2Int cell, const std::vector<int>& areaIds) const {
  return std::ranges::any_of(Require(world).Neighbours(cell), [&](Vector2Int neighbour) {
    const std::shared_ptr<HexData> data = GetHexData(neighbour);
    // Outside means off the table, covered by no area, or covered only by others. For the ids {1,
    // 2}, a neighbour in areas {2, 5} is inside and one in {5} alone is outside.
    return !data || std::ranges::find_first_of(data->areas, areaIds) == data->areas.end();
  });
}

CellList UIHexManager::OuterStretch(const CellList& outline,
                                    const std::vector<int>& areaIds) const {
  // All flags are worked out before any cell is dropped, because the test for an end looks at the
  // flag of the cell beside it.
  std::vector<bool> open;
  for (const Vector2Int& cell : outline) {
    open.push_back(TouchesOutside(cell, areaIds));
  }
  CellList kept;
  for (size_t i = 0; i < outline.size(); ++i) {
    // An end whose only companion on the line is gone would be a stray point.
    const size_t last = outline.size() - 1;
    // With the flags open, closed, open, open, the first cell is stray and the last two are kept.
    // An outline of one cell has no companion to lose, so only its own flag counts.
    const bool stray = last > 0 && ((i == 0 && !open[1]) || (i == last && !open[last - 1]));
    if (open[i] && !stray) {
      kept.push_back(outline[i]);
    }
  }
  return kept;
}

Ref<UILineBase> UIHexManager::CreateAreaLine(int id, Color color, float offset, float width,
                                             float /*length*/) {
  if (areaData.empty()) {
    return nullptr;
  }
  const LineData* line = FindOutline(id);
  // An area without an outline still gets its line object, with no points in it.
  return ShowLine(line != nullptr ? ItemsOf(line->linePoints) : CellList(), color, offset, width);
}

Ref<UILineBase> UIHexManager::CreateAreaLine(const std::vector<int>& ids, Color color, float offset,
                                             float width, float /*length*/) {
  return ShowLine(CombineAreaLine(ids), color, offset, width);
}

Ref<UILineBase> UIHexManager::ShowLine(const CellList& cells, Color color, float offset,
                                       float width) {
  // Worked out before the object is made, so that failing for want of a world leaves no unfinished
  // child behind.
  const std::vector<LinePointData> points = ToLinePointData(Require(world), cells);
  const Ref<GameObject> object = TMAP::Tools::CreateGemeObject("line_show", &GetTransform());
  // On the overlay's layer, a finger on the line counts as one on the UI.
  object->SetLayer(GetGameObject().GetLayer());
  const Ref<UILineBase> line = object->AddComponent<UILineBase>();
  line->SetColor(color);
  line->AddLine(points, offset, width);
  line->UpdateLine();
  return line;
}

}  // namespace gannet
