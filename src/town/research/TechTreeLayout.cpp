/*
 * Computes tree geometry as plain data and touches no widgets. The rows are first grouped into
 * columns; a second pass then emits a node per row and, for each named successor in the next
 * column, a line piece that refers to its node by index. The grouping must be finished first,
 * since a successor may come later in the input than its source.
 */
#include "town/research/TechTreeLayout.h"

#include <array>
#include <cmath>
#include <cstdlib>

namespace town::research {

using nDataTables::TechnologyType;

namespace {

std::array<TechnologyType, 4> Lines(const DisplayRow& r) {
  return {r.TechLine1, r.TechLine2, r.TechLine3, r.TechLine4};
}

struct Column {
  int posX = 0;
  std::vector<DisplayRow> rows;
};

}  // namespace

bool CheckSameNextLink(const DisplayRow& a, const DisplayRow& b) {
  if (a.TechnologyType == b.TechnologyType) return true;
  for (TechnologyType la : Lines(a)) {
    if (la == TechnologyType::TTG_None) continue;
    for (TechnologyType lb : Lines(b)) {
      if (la == lb) return true;
    }
  }
  return false;
}

TreeLayout LayoutTechTree(const std::vector<DisplayRow>& rows, const TreeMetrics& m) {
  std::vector<Column> columns;
  auto columnOf = [&](int posX) -> Column* {
    for (Column& c : columns) {
      if (c.posX == posX) return &c;
    }
    return nullptr;
  };
  for (const DisplayRow& r : rows) {
    Column* c = columnOf(r.TechPosX);
    if (!c) {
      columns.push_back({r.TechPosX, {}});
      // Taken again after push_back, which may move the columns and leave older pointers invalid.
      c = &columns.back();
    }
    c->rows.push_back(r);
  }

  TreeLayout out;
  for (const Column& column : columns) {
    const Column* next = columnOf(column.posX + 1);
    for (const DisplayRow& r : column.rows) {
      const std::size_t index = out.nodes.size();
      out.nodes.push_back({r, m.StartPosX + m.ObjWidth * static_cast<float>(r.TechPosX - 1),
                           m.StartPosY - m.ObjHeight * static_cast<float>(r.TechPosY - 1)});
      int sameCount = 0;
      if (column.rows.size() > 1) {
        // The row is compared with itself too, which counts as a match, so the sum is at least 1
        // here.
        for (const DisplayRow& other : column.rows) sameCount += CheckSameNextLink(other, r);
      }
      if (!next) continue;
      for (TechnologyType line : Lines(r)) {
        const DisplayRow* successor = nullptr;
        if (line != TechnologyType::TTG_None) {
          for (const DisplayRow& cand : next->rows) {
            if (cand.TechnologyType == line) {
              successor = &cand;
              break;
            }
          }
        }
        // A successor that is unnamed or lies outside the next column gets no piece.
        if (!successor) continue;
        TreeLinePiece piece;
        piece.node = index;
        if (successor->TechPosY == r.TechPosY) {
          piece.straight = true;
          piece.x = m.StartPosX;
        } else {
          const int d = successor->TechPosY - r.TechPosY;
          piece.down = d >= 1;
          piece.x = m.LineStartX;
          piece.y = piece.down ? m.BreakLineStartY : -m.BreakLineStartY;
          float h = static_cast<float>(std::abs(d)) * m.ObjHeight;
          if (sameCount >= 1) h += static_cast<float>(m.AddY);
          piece.height = static_cast<int>(std::trunc(h));
        }
        out.pieces.push_back(piece);
      }
    }
  }
  return out;
}

}  // namespace town::research
