#pragma once

// Where a talent node sits, as its connector lines to the row below need it.
struct TalentLineData {
  int groupIndex = 0;
  int currentNodeCount = 0;  // nodes in the node's row
  int preNodeCount = 0;      // nodes in the row below (0 for the first row)
  int nodeIndex = 0;         // the node's place in its row's list
};
