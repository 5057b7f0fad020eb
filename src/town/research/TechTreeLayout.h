// Where the tech tree puts its nodes and the line pieces between them, from the category's
// display rows: columns by TechPosX in the order their first row appears, rows downwards, and
// a piece from a node to each successor in the very next column.
//
//   auto layout = town::research::LayoutTechTree(rows, town::research::TreeMetrics{});
#pragma once

#include <vector>

#include "tables/groups/TechnologyTable.h"

namespace town::research {

using DisplayRow = nDataTables::cTechnologyTable::cTechnology_DisplayData;

struct TreeMetrics {
  float ObjWidth = 400;  // already signed: negative in the right-to-left interface
  float ObjHeight = 60;
  float StartPosX = 0;
  float StartPosY = 180;
  float LineStartX = 240;
  float BreakLineStartY = 240;
  int AddY = 0;
};

struct TreeNode {
  DisplayRow row;
  float x = 0, y = 0;
};

struct TreeLinePiece {
  std::size_t node = 0;  // index of the source node; the piece's position is relative to it
  bool straight = false;
  bool down = false;  // a vertical piece turned to point down
  float x = 0, y = 0;
  int height = 0;  // vertical pieces only
};

struct TreeLayout {
  std::vector<TreeNode> nodes;  // in build order: column by column
  std::vector<TreeLinePiece> pieces;
};

// True when a and b are the same technology or share a named successor.
bool CheckSameNextLink(const DisplayRow& a, const DisplayRow& b);
TreeLayout LayoutTechTree(const std::vector<DisplayRow>& rows, const TreeMetrics& m);

}  // namespace town::research
